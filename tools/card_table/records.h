// The fields of each card-table record, by their names in the records, for the harness to read
// and write. `Describe(record, field)` calls `field(name, value)` for each, in declaration order;
// a record whose fields are public can also be read from a command line.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "records/card_table/dealer.h"
#include "records/card_table/gifts.h"
#include "records/card_table/lobby.h"
#include "records/card_table/players.h"
#include "records/card_table/results.h"
#include "records/card_table/table.h"
#include "records/card_table/themes.h"
#include "records/friend.h"

namespace card_table {

// Holds when the deduced type is exactly Self, const or not. Describe takes `auto&`, which deduces
// `const TableData` for a record being shown and `TableData` for one being filled in, so dropping
// the const lets one overload serve both. A type derived from Self does not match.
template <class R, class Self>
concept Is = std::same_as<std::remove_const_t<R>, Self>;

// The gift order as a command line gives it; the record itself is built from its values.
struct GiftOrder {
  std::optional<std::string> tableId_;
  std::vector<std::string> toIds_;
  std::optional<std::string> giftIndex_;
  std::optional<std::string> giftCost_;

  // Builds the record that Given<records::SendGiftInfo> hands to a facade method. The receivers
  // are not among the constructor's arguments here but are added one by one in their order: toIds_
  // holding a and b makes two addToId calls, and an empty list makes none.
  records::SendGiftInfo Order() const {
    records::SendGiftInfo order(tableId_, giftIndex_, giftCost_);
    for (const std::string& id : toIds_) order.addToId(id);
    return order;
  }
};

// A side-show answer as a command line gives it.
struct ShowReply {
  std::optional<std::string> tableId_;
  std::optional<std::string> fromPlayerId_;
  std::optional<std::string> toPlayerId_;
  // The optional strings start out empty by themselves, but a bool does not; without the
  // initializer a plainly declared ShowReply would give Data an indeterminate value.
  bool reply_ = false;

  // The first three arguments have the same type, so swapping two of them would still compile. The
  // order is table, from, to, and then the reply.
  records::ShowReplyData Data() const {
    return records::ShowReplyData(tableId_, fromPlayerId_, toPlayerId_, reply_);
  }
};

// Each member is passed as an lvalue, so a visitor can assign to it when the order is not const.
// The keys and their order repeat those of Describe for SendGiftInfo, so that an order is typed
// and shown under the same names; change the two together.
void Describe(Is<GiftOrder> auto& r, auto&& field) {
  field("tableId_", r.tableId_);
  field("toIds_", r.toIds_);
  field("giftIndex_", r.giftIndex_);
  field("giftCost_", r.giftCost_);
}

void Describe(Is<ShowReply> auto& r, auto&& field) {
  field("tableId_", r.tableId_);
  field("fromPlayerId_", r.fromPlayerId_);
  field("toPlayerId_", r.toPlayerId_);
  field("reply_", r.reply_);
}

// The key is a literal and not derived from the member. Renaming a member breaks the build at the
// second argument, but the key stays as it was until it is changed by hand, and a mistyped key
// compiles.
void Describe(Is<records::TableData> auto& r, auto&& field) {
  field("tableId_", r.tableId_);
  field("bootValue_", r.bootValue_);
  field("playerMoney_", r.playerMoney_);
  field("maxPlayers_", r.maxPlayers_);
  field("index_", r.index_);
  field("fast_", r.fast_);
  field("noLimitTable_", r.noLimitTable_);
}

void Describe(Is<records::SeatInfoStruct> auto& r, auto&& field) {
  field("m_cardsSeen", r.m_cardsSeen);
  field("m_index", r.m_index);
  field("m_playerJid", r.m_playerJid);
  field("m_playerName", r.m_playerName);
  field("m_playerVcardHash", r.m_playerVcardHash);
  field("m_level", r.m_level);
  field("m_money", r.m_money);
  field("m_hasCards", r.m_hasCards);
  field("m_cards", r.m_cards);
  field("m_state", r.m_state);
  field("m_giftIndex", r.m_giftIndex);
  field("m_rank", r.m_rank);
  field("m_isTimedout", r.m_isTimedout);
  field("m_killMessage", r.m_killMessage);
  field("m_event", r.m_event);
}

// The eleven fields that PlayerTurn and VonskGamePlayerTurnStruct have in common, which both must
// spell alike for this to compile. It takes any type, so it has a name of its own: as an
// unconstrained Describe it would be a candidate for every record. `field` is named and so passed
// on as an lvalue, which lets it be called again after this returns.
void DescribeTurn(auto& r, auto&& field) {
  field("m_timeoutStartTime", r.m_timeoutStartTime);
  field("m_timeoutEndTime", r.m_timeoutEndTime);
  field("m_index", r.m_index);
  field("m_minChaal", r.m_minChaal);
  field("m_maxChaal", r.m_maxChaal);
  field("m_incChaal", r.m_incChaal);
  field("m_dealerMoney", r.m_dealerMoney);
  field("m_showSideShowState", r.m_showSideShowState);
  field("m_previousPlayer", r.m_previousPlayer);
  field("m_chipsInfo", r.m_chipsInfo);
  field("m_chipsState", r.m_chipsState);
}

// The shared fields are the whole record here. Because Is asks for the exact type,
// VonskGamePlayerTurnStruct cannot end up in this overload and lose its own four fields.
void Describe(Is<records::PlayerTurn> auto& r, auto&& field) { DescribeTurn(r, field); }

void Describe(Is<records::VonskGamePlayerTurnStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_player", r.m_player);
  // Puts the shared fields in the middle: m_timeoutStartTime is third after m_tableId and
  // m_player, m_chipsState is thirteenth, and footerMsg and isMsgDefault close the fifteen.
  DescribeTurn(r, field);
  field("footerMsg", r.footerMsg);
  field("isMsgDefault", r.isMsgDefault);
}

void Describe(Is<records::VonskGameTableInfoStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_tableType", r.m_tableType);
  field("m_maxPlayers", r.m_maxPlayers);
  field("m_bootValue", r.m_bootValue);
  // Keys follow the spelling of their own record. m_max_blinds and m_pot_limit come back in
  // TournamentInfoStruct, but VonskGameLevelStruct has m_numBlinds and m_potlimit, so they cannot
  // be made uniform here alone.
  field("m_max_blinds", r.m_max_blinds);
  field("m_max_chaal", r.m_max_chaal);
  field("m_pot_limit", r.m_pot_limit);
  field("m_tableLevel", r.m_tableLevel);
  field("m_fastTable", r.m_fastTable);
  field("m_tableTimeout", r.m_tableTimeout);
  field("m_standUpNextRound", r.m_standUpNextRound);
  field("m_seats", r.m_seats);
  field("m_currentTurnKey", r.m_currentTurnKey);
  // Passed whole under one key, where the overload above spreads the turn's fields among its own.
  // A visitor that wants what is inside has to go into the value itself.
  field("playerTurn", r.playerTurn);
  field("m_tableState", r.m_tableState);
  field("m_dealerIndex", r.m_dealerIndex);
  field("m_cardsPerPlayer", r.m_cardsPerPlayer);
  field("m_potValue", r.m_potValue);
  field("m_leaderPlayer", r.m_leaderPlayer);
  field("m_nolimit", r.m_nolimit);
}

void Describe(Is<records::Variation> auto& r, auto&& field) {
  field("m_variationDescription", r.m_variationDescription);
  field("m_variationName", r.m_variationName);
}

void Describe(Is<records::SelectedVariation> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_variationName", r.m_variationName);
  field("m_wildCard", r.m_wildCard);
}

void Describe(Is<records::ChooseVariationStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_dealerId", r.m_dealerId);
  field("m_timeout", r.m_timeout);
}

void Describe(Is<records::VonskGameLevelStruct> auto& r, auto&& field) {
  field("m_bootVal", r.m_bootVal);
  field("m_numBlinds", r.m_numBlinds);
  field("m_maxBet", r.m_maxBet);
  field("m_potlimit", r.m_potlimit);
  field("usercanjoin", r.usercanjoin);
}

void Describe(Is<records::VonskGameButtonsOrderStruct> auto& r, auto&& field) {
  field("buttonType", r.buttonType);
  field("buttonIndex", r.buttonIndex);
  field("claimUrl", r.claimUrl);
}

void Describe(Is<records::TournamentInfoStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_bootValue", r.m_bootValue);
  field("m_max_blinds", r.m_max_blinds);
  field("m_max_chaal", r.m_max_chaal);
  field("m_pot_limit", r.m_pot_limit);
  field("m_message", r.m_message);
  field("m_delay", r.m_delay);
  field("m_timeout", r.m_timeout);
}

// Takes a const reference and reads through accessors, so a visitor can show the values but has no
// member to fill in. The keys are the field names, such as tableId_ for TableId(). Unlike the
// overloads constrained by Is, this form also accepts a derived type or one that converts
// implicitly.
void Describe(const records::GameInvitationData& r, auto&& field) {
  field("tableId_", r.TableId());
  field("sender_", r.Sender());
  field("senderName_", r.SenderName());
  field("time_", r.Time());
  field("bootValue_", r.BootValue());
}

void Describe(Is<records::RequestInfoStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_sender", r.m_sender);
  field("m_name", r.m_name);
  field("m_time", r.m_time);
  field("m_pointValue", r.m_pointValue);
}

void Describe(Is<records::Achievement> auto& r, auto&& field) {
  field("aName", r.aName);
  field("aUrl", r.aUrl);
  field("aDescription", r.aDescription);
}

void Describe(Is<records::GetPlayerInfoTaskData> auto& r, auto&& field) {
  field("tableId", r.tableId);
  field("player", r.player);
  field("money", r.money);
  field("wins", r.wins);
  field("totalGames", r.totalGames);
  field("moneydiff", r.moneydiff);
  field("achievements", r.achievements);
  field("chatBlockStatus", r.chatBlockStatus);
}

void Describe(Is<records::GameChatActionStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_playerId", r.m_playerId);
  field("m_action", r.m_action);
  field("m_error", r.m_error);
}

void Describe(Is<records::PlayerTableInfo> auto& r, auto&& field) {
  field("m_join", r.m_join);
  field("m_tableId", r.m_tableId);
  // Spelt with a capital T, as the member is, where VonskGameTableInfoStruct has m_tableType. A
  // search of the output for one does not find the other.
  field("m_TableType", r.m_TableType);
  field("m_bootValue", r.m_bootValue);
  field("m_message", r.m_message);
  field("m_player", r.m_player);
}

void Describe(Is<records::VonskGamePlayerStruct> auto& r, auto&& field) {
  field("m_playerId", r.m_playerId);
  field("m_playerIndex", r.m_playerIndex);
  field("m_winAmount", r.m_winAmount);
  field("m_winReason", r.m_winReason);
  field("m_cards", r.m_cards);
  field("m_dealerRefund", r.m_dealerRefund);
  field("oldCards", r.oldCards);
}

void Describe(Is<records::VonskGameResultStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_players", r.m_players);
  field("m_timeout", r.m_timeout);
  field("m_isForcedShow", r.m_isForcedShow);
  field("m_winnerPlayerId", r.m_winnerPlayerId);
  // The same key occurs in VonskGamePlayerStruct, as m_cards does in several records. A key means
  // something only together with its record.
  field("m_winReason", r.m_winReason);
  field("m_displayResult", r.m_displayResult);
}

void Describe(Is<records::WiningInfoStruct> auto& r, auto&& field) {
  field("m_kickers", r.m_kickers);
  field("m_cards", r.m_cards);
  field("m_handInfo", r.m_handInfo);
}

void Describe(Is<records::WinningPlayersStruct> auto& r, auto&& field) {
  field("m_wonamount", r.m_wonamount);
  field("m_cards", r.m_cards);
  field("m_winningInfoStruct", r.m_winningInfoStruct);
}

void Describe(Is<records::MoneyDistributionStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_seats", r.m_seats);
}

void Describe(Is<records::HandCardsInfoStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_wildcard", r.m_wildcard);
  field("m_floorcard", r.m_floorcard);
  field("m_cards", r.m_cards);
}

void Describe(Is<records::BootInfo> auto& r, auto&& field) {
  field("tableId_", r.tableId_);
  field("dealerIndex_", r.dealerIndex_);
  field("bootValue_", r.bootValue_);
  field("playerIdsList_", r.playerIdsList_);
}

void Describe(Is<records::VonskGameBetInfoStruct> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_playerJid", r.m_playerJid);
  field("m_playedBet", r.m_playedBet);
  field("m_eventType", r.m_eventType);
  field("m_dealerMoney", r.m_dealerMoney);
}

void Describe(Is<records::BetInfo> auto& r, auto&& field) {
  field("tableId", r.tableId);
  field("bet", r.bet);
  field("error", r.error);
}

void Describe(Is<records::CardInfo> auto& r, auto&& field) {
  field("tableId", r.tableId);
  field("playerId", r.playerId);
  field("cards", r.cards);
  // Lower bound, upper bound and step come in the same order as in DescribeTurn, but with the
  // words turned round: chaalMin here, m_minChaal there.
  field("chaalMin", r.chaalMin);
  field("chaalMax", r.chaalMax);
  field("chaalInc", r.chaalInc);
  field("state", r.state);
}

void Describe(Is<records::DistributeCards> auto& r, auto&& field) {
  field("tableId", r.tableId);
  field("cardsCount", r.cardsCount);
}

// The getters allow showing only; a command line fills in ShowReply instead, whose Data() makes
// this record. The four keys and their order are the same in both and have to stay so for the
// typed and the shown form to agree.
void Describe(const records::ShowReplyData& r, auto&& field) {
  field("tableId_", r.getTableId());
  field("fromPlayerId_", r.getFromPlayerId());
  field("toPlayerId_", r.getToPlayerId());
  field("reply_", r.isReply());
}

void Describe(Is<records::ShowSideShowInfo> auto& r, auto&& field) {
  field("tableId", r.tableId);
  // The receiver comes before the sender here and in ShowSideShowReplyInfo, while ShowReplyData
  // has fromPlayerId_ first. Go by the key and not by the position when comparing their lines.
  field("toPlayer", r.toPlayer);
  field("fromPlayer", r.fromPlayer);
  field("bet", r.bet);
  field("timeout", r.timeout);
}

void Describe(Is<records::ShowSideShowReplyInfo> auto& r, auto&& field) {
  field("tableId", r.tableId);
  field("toPlayer", r.toPlayer);
  field("fromPlayer", r.fromPlayer);
  field("reply", r.reply);
}

void Describe(Is<records::GameDealerInfo> auto& r, auto&& field) {
  field("m_tableId", r.m_tableId);
  field("m_message", r.m_message);
  field("m_playerid", r.m_playerid);
  field("m_playerName", r.m_playerName);
  field("m_dealerName", r.m_dealerName);
  field("m_imageUrl", r.m_imageUrl);
  field("m_buyVal", r.m_buyVal);
  field("m_tips", r.m_tips);
  field("m_dealingSince", r.m_dealingSince);
  field("m_tipValue", r.m_tipValue);
  // Not the last field: m_dealerCost and m_minTip still follow, so this is the eleventh of
  // thirteen.
  field("m_error", r.m_error);
  field("m_dealerCost", r.m_dealerCost);
  field("m_minTip", r.m_minTip);
}

// The values come through getters while the keys keep the m_ names, and the two can differ in more
// than the prefix: BuyValue() is shown as m_buyVal.
void Describe(const records::DealerStruct& r, auto&& field) {
  field("m_dealerName", r.DealerName());
  field("m_buyVal", r.BuyValue());
  field("m_index", r.Index());
  field("m_totalTips", r.TotalTips());
}

// The members are reached directly, yet the record is taken as const, so a visitor gets const
// values and cannot fill them in. To read this record from a command line, the parameter would
// need the Is form used for the records above.
void Describe(const records::GameDealerStoreStruct& r, auto&& field) {
  field("m_dealerImageWidth", r.m_dealerImageWidth);
  field("m_dealerImageHeight", r.m_dealerImageHeight);
  field("m_hash", r.m_hash);
  field("dealersList", r.dealersList);
  field("m_iconsPerRow", r.m_iconsPerRow);
  field("m_imageUrl", r.m_imageUrl);
  field("m_imageName", r.m_imageName);
}

void Describe(const records::VirtualTheme& r, auto&& field) {
  field("m_themeHash", r.ThemeHash());
  field("m_themeName", r.ThemeName());
  field("m_themeCost", r.ThemeCost());
  field("m_themeIndex", r.ThemeIndex());
  field("m_themeUrl", r.ThemeUrl());
  field("m_themeDetailUrl", r.ThemeDetailUrl());
  field("m_themeDetailHash", r.ThemeDetailHash());
}

void Describe(const records::VirtualThemeCategory& r, auto&& field) {
  field("m_categoryName", r.CategoryName());
  // Read from the member itself, next to a name that comes through a getter; both are const here.
  field("m_virtualThemes", r.m_virtualThemes);
}

void Describe(const records::VirtualThemeStore& r, auto&& field) {
  field("m_imagesPerRow", r.m_imagesPerRow);
  field("m_themeImageUrl", r.m_themeImageUrl);
  field("m_ImageHash", r.m_ImageHash);
  field("m_themeImageWidth", r.m_themeImageWidth);
  field("m_themeImageHeight", r.m_themeImageHeight);
  field("m_themeCategories", r.m_themeCategories);
}

void Describe(const records::VirtualGift& r, auto&& field) {
  field("name_", r.GiftName());
  field("cost_", r.GiftCost());
  // The key differs from the getter's name: GiftIndex() is shown as imageIndex_. Describe for
  // VirtualGiftCategory uses the same key for CategoryIndex(), so the key alone does not tell a
  // gift from its category.
  field("imageIndex_", r.GiftIndex());
}

void Describe(const records::VirtualGiftCategory& r, auto&& field) {
  field("categoryName_", r.CategoryName());
  field("imageIndex_", r.CategoryIndex());
  field("virtualItems_", r.getVirtualItems());
}

void Describe(const records::VirtualGiftsStore& r, auto&& field) {
  field("virtualItemsStore_", r.getVirtualItemsStore());
  field("iconsPerRow_", r.getIconsPerRow());
  field("imageUrl_", r.getImageUrl());
}

// Serves showing only, since the values come through getters; GiftOrder is the form that a command
// line fills in.
void Describe(const records::SendGiftInfo& r, auto&& field) {
  field("tableId_", r.getTableId());
  field("toIds_", r.getToIds());
  field("giftIndex_", r.getGiftIndex());
  field("giftCost_", r.getGiftCost());
}

void Describe(const records::RecvGiftInfo& r, auto&& field) {
  field("fromId_", r.getFromId());
  // One receiver under a singular key, where SendGiftInfo has the list toIds_.
  field("toId_", r.getToId());
  field("giftIndex_", r.getGiftIndex());
}

}  // namespace card_table
