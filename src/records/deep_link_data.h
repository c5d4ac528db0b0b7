/*
 * Holds the words that name a deep link's actions, as compile-time constants, and gathers them in
 * kAll for code that has to go through the whole set. Nothing here parses a link or carries out an
 * action. A new action takes two edits, its constant and its entry in kAll, and the compiler does
 * not report a forgotten entry or a repeated word.
 */
#pragma once

#include <array>
#include <string_view>

namespace records {

// The actions that a deep link may ask for.
struct DeepLinkData {
  // The text is what a link has to match; the identifier matters only to the code. Comparing
  // string_views is exact, so "Play_Tournament" is not equal to this word unless the caller
  // lower-cases it first.
  static constexpr std::string_view PLAY_TOURNAMENT_KEY = "play_tournament";
  static constexpr std::string_view OPEN_SKU_KEY = "open_sku";
  // A different action from OPEN_STORE_KEY, whose text is "open_store".
  static constexpr std::string_view OPEN_PSTORE_KEY = "open_product_store";
  static constexpr std::string_view OPEN_OFFER_KEY = "open_offer_wall";
  // This word and the next differ only in their ending, so both must be compared to the last
  // character.
  static constexpr std::string_view OPEN_WVIEW_IN_KEY = "open_webview_inside";
  static constexpr std::string_view OPEN_WVIEW_OUT_KEY = "open_webview_outside";
  static constexpr std::string_view PLAY_PUBLIC_KEY = "play_public";
  static constexpr std::string_view PLAY_VARIATION_KEY = "play_variation";
  // Also the beginning of "play_vip_public" and "play_vip_variation". Compare whole words: a test
  // for the prefix "play_vip" would accept all three.
  static constexpr std::string_view PLAY_VIP_KEY = "play_vip";
  static constexpr std::string_view PLAY_VIP_PUBLIC_KEY = "play_vip_public";
  static constexpr std::string_view PLAY_VIP_VARIATION_KEY = "play_vip_variation";
  static constexpr std::string_view INVITE_FRIENDS_KEY = "invite_friends";
  static constexpr std::string_view OPEN_BETTING_KEY = "open_betting";
  static constexpr std::string_view JOIN_TABLE_KEY = "join_table";
  static constexpr std::string_view SEND_GIFT_KEY = "send_gift";
  static constexpr std::string_view CHANGE_DEALER_KEY = "change_dealer";
  // Not interchangeable with "apply_theme" below: the two are separate entries in kAll.
  static constexpr std::string_view CHANGE_THEME_KEY = "change_theme";
  static constexpr std::string_view APPLY_THEME_KEY = "apply_theme";
  static constexpr std::string_view CHANGE_LANGUAGE_KEY = "change_language";
  static constexpr std::string_view OPEN_SHARE_DIALOG_KEY = "open_share_dialog";
  // Identifier and text are spelled differently here; a link carries "redeem_coupon".
  static constexpr std::string_view REEDEM_COUPON_KEY = "redeem_coupon";
  static constexpr std::string_view JOIN_CONTEST_KEY = "join_contest";
  static constexpr std::string_view RATE_NOW_KEY = "rate_now";
  static constexpr std::string_view DAILY_BONUS_KEY = "daily_bonus";
  static constexpr std::string_view TURN_SOUND_OFF_KEY = "turn_sound_off";
  static constexpr std::string_view TURN_SOUND_ON_KEY = "turn_sound_on";
  static constexpr std::string_view PLAY_PRIVATE_KEY = "play_private";
  static constexpr std::string_view GIVE_LIFE_KEY = "give_life";
  // The text cannot be worked out from the identifier: it is "received_challenge", while
  // "open_challenge" belongs to OPEN_CHALLENGE.
  static constexpr std::string_view CHALLENGE_KEY = "received_challenge";
  static constexpr std::string_view OPEN_STORE_KEY = "open_store";
  // From here on the identifiers have no _KEY ending, but they are the same kind of word and are
  // listed in kAll as well.
  static constexpr std::string_view OPEN_ACHIEVEMENT = "open_achievements";
  static constexpr std::string_view OPEN_LEADERBOARD = "open_leaderboard";
  static constexpr std::string_view OPEN_CHALLENGE = "open_challenge";
  static constexpr std::string_view OPEN_LOGIN_SCREEN = "open_login_screen";
  static constexpr std::string_view OPEN_WORLD = "open_world";

  // The element type and the length are deduced from the list, so adding an entry needs no count
  // to be updated. The entries follow the order of the declarations above, which makes a missing
  // one easier to spot. They view string literals, so copies of them stay valid for the whole run.
  static constexpr std::array kAll = {PLAY_TOURNAMENT_KEY,
                                      OPEN_SKU_KEY,
                                      OPEN_PSTORE_KEY,
                                      OPEN_OFFER_KEY,
                                      OPEN_WVIEW_IN_KEY,
                                      OPEN_WVIEW_OUT_KEY,
                                      PLAY_PUBLIC_KEY,
                                      PLAY_VARIATION_KEY,
                                      PLAY_VIP_KEY,
                                      PLAY_VIP_PUBLIC_KEY,
                                      PLAY_VIP_VARIATION_KEY,
                                      INVITE_FRIENDS_KEY,
                                      OPEN_BETTING_KEY,
                                      JOIN_TABLE_KEY,
                                      SEND_GIFT_KEY,
                                      CHANGE_DEALER_KEY,
                                      CHANGE_THEME_KEY,
                                      APPLY_THEME_KEY,
                                      CHANGE_LANGUAGE_KEY,
                                      OPEN_SHARE_DIALOG_KEY,
                                      REEDEM_COUPON_KEY,
                                      JOIN_CONTEST_KEY,
                                      RATE_NOW_KEY,
                                      DAILY_BONUS_KEY,
                                      TURN_SOUND_OFF_KEY,
                                      TURN_SOUND_ON_KEY,
                                      PLAY_PRIVATE_KEY,
                                      GIVE_LIFE_KEY,
                                      CHALLENGE_KEY,
                                      OPEN_STORE_KEY,
                                      OPEN_ACHIEVEMENT,
                                      OPEN_LEADERBOARD,
                                      OPEN_CHALLENGE,
                                      OPEN_LOGIN_SCREEN,
                                      OPEN_WORLD};
};

}  // namespace records
