/*
 * Fetches many independent settings in one reply and succeeds with them as a single GameStuff
 * record. Most values are read straight from a child of the query; ReadShareApps, ReadWorldPrice
 * and ReadStoreTabs handle those that need joining, a fallback or parsing. The helpers are static
 * and work only on the reader they are given.
 */
#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/received_text.h"
#include "base/text.h"
#include "records/game_stuff.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the settings that the server may change without a new build of the game.
class GetGameStuffTask : public Request<records::GameStuff> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:gamestuff",
      .id_prefix = "GetGameStuff",
      .default_error = kSomethingWentWrong,
  };

  explicit GetGameStuffTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetGameStuff(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    // Without a query there are no settings to read, and going on would hand over a record of
    // blanks as if the server had sent it.
    if (!query) return;
    // C++ wants designated initialisers in the order in which GameStuff declares its members, so a
    // new setting must be put at the matching place in this list.
    Succeed({
        .TutorialURL = query.Text("tutorial_url"),
        .SupportURL = query.Text("support_url"),
        .InviteURL = query.Text("invite_url"),
        .FaqURL = query.Text("faq_url"),
        .LegalURL = query.Text("legal_url"),
        .TnCURL = query.Text("tnc_url"),
        .ChallengeCost = query.Int("challenge_cost"),
        .AppsToShareWith = ReadShareApps(query),
        .ShareSubject = query.Text("sharevia_home_subject"),
        .ShareText = query.Text("sharevia_home_text"),
        .ShareURL = query.Text("sharevia_url_android"),
        .RefillTime = query.Int("refill_time_minutes"),
        .ShowLoginButton = query.Bool("show_login_button"),
        .FBLoginGems = query.Int("fb_login_gems"),
        .WorldUnlockIosGems = ReadWorldPrice(query.Child("world_unlock_gems_count")),
        .IsPaidUser = query.Bool("is_paid_user"),
        .IsNewWorldAvailable = query.Bool("is_new_world_available"),
        .NewWorldAvailableMessage =
            query.Shown("new_world_popup_message", base::kLongestMessage, "A new world's message"),
        .NewWorldAvailableTitle =
            query.Shown("new_world_popup_title", base::kLongestHeading, "A new world's heading"),
        .GameUpdateUrl = query.Text("game_update_url"),
        .ShowCreateLevelButton = query.Bool("show_create_level_button"),
        .ShowCommunityLevelButton = query.Bool("show_comm_levels_button"),
        .ReturnLifeOnWin = query.Bool("return_life"),
        .VideoRewardUnitId = query.Text("adUnitId"),
        .KettoVideoRewardUnitId = query.Text("kettoAdUnitId"),
        .LocalNotificationTitle =
            query.Shown("local_notification_title", base::kLongestHeading, "A reminder's heading"),
        .GameIconUrlForFBPost = query.Text("fb_post_image_url"),
        .StoreTabs = ReadStoreTabs(query.Child("store_tabs")),
    });
  }

  // Joins the texts of the "sharevia" elements in lower case, in the order received: "Mail" and
  // "SMS" give "mail,sms". No such element gives an empty text.
  static std::string ReadShareApps(Reader query) {
    std::string apps;
    for (const Reader app : query.Children("sharevia")) {
      // The comma goes in front of an app, and only once there is something before it, so the
      // first app gets none.
      if (!apps.empty()) apps += ',';
      apps += base::ToLower(app.Text());
    }
    return apps;
  }

  // Tells a missing price from an unreadable one: no element gives 0, while an element whose text
  // is no number gives 15. So "20" gives 20 and "abc" gives 15.
  static int ReadWorldPrice(Reader price) {
    constexpr int kWhenUnreadable = 15;
    return price ? base::ParseInt(price.Text()).value_or(kWhenUnreadable) : 0;
  }

  // Reads a comma-separated list of tab names, keeping its order and any repeats. A missing
  // element gives no tabs and logs nothing.
  static std::vector<records::StoreOptions> ReadStoreTabs(Reader list) {
    std::vector<records::StoreOptions> tabs;
    if (!list) return tabs;
    for (const std::string& piece : base::Split(list.Text(), ',')) {
      // Trimming allows spaces around the commas in the list.
      const std::string_view name = base::Trim(piece);
      // By name only: a number names no tab.
      if (auto tab = base::ParseEnumIgnoreCase<records::StoreOptions>(name)) {
        tabs.push_back(*tab);
      } else {
        // An unknown name is logged and passed over, so that one bad name does not cost the player
        // the other tabs.
        base::LogError("exception: \"{}\" is not a store tab", name);
      }
    }
    return tabs;
  }
};

}  // namespace requests
