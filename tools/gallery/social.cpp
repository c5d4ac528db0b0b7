// Friends: the leaderboard, alerts, lives, invitations, and messages from the server.
#include <array>
#include <cstdlib>
#include <functional>

#include "art/ui/panels.h"
#include "base/text.h"
#include "base/unicode.h"
#include "gallery/gallery.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "scenes/social/social_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/menu/menu_button_controller.h"
#include "social/leaderboard/infinite_list_populator_leader_board.h"
#include "social/leaderboard/leaderboard_manager.h"
#include "social/lives/lives_manager.h"

namespace {

using gallery::Tour;
using gallery::Visit;
using hub::Hub;
using records::Alert;
using support::Network;

shell::CommonCanvasManager& Canvas() { return shell::CommonCanvasManager::Instance(); }

// Gives one sample friend a name long enough to strain the layouts. The second of running comes
// first because the friend must already be in the store: the result of GetFriend is used at once.
void LengthenAName(Visit& game) {
  game.RunFor(1s);
  Hub().FriendStore.GetFriend("sample-ada")->SetFriendName("Wilhelmina Montgomery");
}

// Friends who can be invited but do not play. The name also fills the picture argument. They are
// appended, so calling this after AddNonPlayersFromAfar keeps both groups.
void AddNonPlayers() {
  for (const char* name : {"Maximilian Oberhauser", "Noor", "Priya"}) {
    Hub().invitableFriends.push_back(
        std::make_shared<records::Friend>(records::Gender{}, name, name, ""));
  }
}

// The level is opened first, then the retry panel, and the panel that asks for help last, on the
// same controller.
void OpenAskForHelp(Visit& game) {
  game.OpenLevel(0, 8);
  auto& panels = Canvas().node().Get<puzzle::RetryAndAFHController>();
  panels.OpenRetryPanel();
  panels.OpenAskForHelpPanel();
}

// The sample friends, and one more who plays, are named in the world's scripts.
void NameFriendsFromAfar() {
  // The number is an index into kFarNames. Index 3 is left out because RankFriendsFromAfar gives
  // that name to the player it adds.
  const std::array<std::pair<const char*, int>, 4> friends{
      {{"sample-bo", 0}, {"sample-cy", 1}, {"sample-ada", 2}, {"sample-di", 4}}};
  for (const auto& [node, name] : friends) {
    Hub().FriendStore.GetFriend(node)->SetFriendName(gallery::kFarNames[name].name);
  }
}

// Adds a fifth name to the ranking and sorts it again. The leaderboard must be open by now, since
// its manager is looked up on the main camera and used at once. The work is done on a copy of the
// list, which takes effect when it is handed back.
void RankFriendsFromAfar(Visit& game) {
  auto& ranking = *engine::OnMainCamera<social::LeaderboardManager>();
  records::FriendList ranked = ranking.GetFriendList();
  const gallery::FarName& more = gallery::kFarNames[3];
  auto person = std::make_shared<records::Friend>(records::Gender{}, more.name, more.picture, "");
  person->Level = "World-2,Level-30";
  person->Money = "100";
  ranked.push_back(std::move(person));
  // Money is held as text, so it is compared as a number: as text, "90" would rank above "100".
  // The stable sort leaves friends with equal sums in the order they had.
  std::ranges::stable_sort(ranked, std::greater{},
                           [](const auto& person) { return std::atoi(person->Money.c_str()); });
  ranking.SetFriendList(std::move(ranked));
  game.RunFor(0.3s);
}

// The loop takes each entry apart into exactly a name and a picture, so a further member in
// FarName would stop it from compiling.
void AddNonPlayersFromAfar() {
  for (const auto& [name, picture] : gallery::kFarNames) {
    Hub().invitableFriends.push_back(
        std::make_shared<records::Friend>(records::Gender{}, name, picture, ""));
  }
}

const Tour kLeaderboard("leaderboard", {.network = Network::kSocial}, [](Visit& game) {
  game.RunFor(1s);
  // The names are set before the leaderboard opens, so that its rows are filled with them from the
  // start.
  NameFriendsFromAfar();
  game.Tap("Leaderboard");
  game.RunFor(0.8s);
  RankFriendsFromAfar(game);
  game.Shot("ranking");
  // Names as hostile players send them, kept as the game reads them.
  std::string heap = "Zed";
  // Each round adds one mark above and one below, so the final "d" carries 400 of them: 403 code
  // points that amount to three letters.
  for (int i = 0; i < 200; ++i) heap += "\u0301\u0316";
  for (const auto& [node, name] : std::array<std::pair<const char*, std::string>, 3>{
           {{"sample-bo", "\u202Emoc.elpmaxe\u202C evil"},
            {"sample-cy", heap},
            {"sample-ada", "Genevie\u0300ve Montgomery-Whitfield"}}}) {
    Hub().FriendStore.GetFriend(node)->SetFriendName(base::ReceivedName(name));
  }
  auto& ranking = *engine::OnMainCamera<social::LeaderboardManager>();
  // The list is the same and only names inside it have changed. It is set again so that the open
  // screen takes them up.
  ranking.SetFriendList(ranking.GetFriendList());
  game.RunFor(0.3s);
  game.Shot("names-as-read");
  game.Tap("Invite");
  game.Shot("nobody-to-invite");
  // The invitable friends arrive while the Invite tab is already open and empty. Going to Friends
  // and back makes the tab fill again with both groups.
  AddNonPlayersFromAfar();
  AddNonPlayers();
  game.Tap("Friends");
  game.Tap("Invite");
  game.Shot("invite");
});

const Tour kSections("leaderboard-sections", {.network = Network::kSocial}, [](Visit& game) {
  LengthenAName(game);
  // This list is built by hand beside the admin message panel. Its node stays inactive until the
  // list is complete, so that it is not shown half made.
  engine::Node& panel = Canvas().AdminMessagePanel->Parent()->AddInactiveChild();
  auto& list = scenes::BuildSectionedLeaderboard(art::Page(panel, "Card Tables"));
  panel.SetActive(true);
  game.RunFor(0.2s);
  // The section is set before the refresh that lays out the rows, and the first row is fetched
  // only after it. The table, the playing background and the rank icon are then switched on by
  // hand in that one row.
  list.SetSectionIndices({2});
  list.RefreshTableView();
  auto& first = list.ElementAt(0)->node().Get<social::LeaderBoardItem>();
  first.ShowTable({.m_join = true, .m_message = "At a table"});
  first.setActiveUserPlayingStatusBg(true);
  first.setActiveRankIcon(true);
  game.Tap("Info", 1);
  game.Shot("list");
});

const Tour kAlerts("alerts", {.network = Network::kSocial}, [](Visit& game) {
  using enum records::AlertType;
  LengthenAName(game);
  game.Shot("badge");
  game.Tap("Alerts");
  game.Shot("list");
  // Builds an alert whose person fills two fields, which is why that string is copied twice while
  // the message can be moved.
  const auto alert = [](records::AlertType type, std::string person, std::string message) {
    return std::make_shared<Alert>(Alert{type, person, person, std::move(message)});
  };
  // Raising the hub's event hands the screen a chosen list without asking the server. The later
  // raises do the same with other lists, down to an empty one.
  Hub().OnGetAlertSuccess.Raise(
      {alert(ChallengeResult, "sample-ada", "Here is the result of your challenge."),
       alert(ChallengeInProgress, "sample-bo", "Bruno has accepted your challenge."),
       alert(ServerDown, "", "The game will be closed for an hour tonight, from ten o'clock.")});
  game.Shot("other-kinds");
  // Askers whose names read from the right, set apart by the game's server or written plain.
  Hub().OnGetAlertSuccess.Raise(
      {alert(GiveLife, "sample-di", base::Isolated("דוד לוי") + " asks you for a life."),
       alert(ClaimLife, "sample-cy", "محمد علي sent you a life."),
       alert(ChallengeInProgress, "sample-bo", "נועה כהן has accepted your challenge.")});
  game.Shot("right-to-left-askers");
  // Messages in Hebrew and Arabic, some of which end in a Latin word, and one that wraps.
  Hub().OnGetAlertSuccess.Raise(
      {alert(General, "", "שלום Ann, Bo: 10% הנחה לך ולכל החברים שלך, בכל השלבים של העולם"),
       alert(General, "", "בקרו באתר שלנו https://example.com"),
       alert(ClaimLife, "sample-cy", "קיבלת 3 חיים מ Ann"),
       alert(General, "", "عرض خاص: 50% خصم اليوم فقط في Tazumo")});
  game.Shot("right-to-left-messages");
  Hub().OnGetAlertSuccess.Raise({});
  game.Shot("empty");
  game.Tap("Request Life");
  game.Tap("RequestButton", 1);
  game.Shot("request-life");
  game.Back();
  game.server().Announce({.message = "A new set of levels has arrived in Dream Villa. Update the "
                                     "game to play them, and to keep challenging your friends.",
                          .heading = "News from Tazumo"});
  // The wait is for a word that stands only in this heading. The second message is awaited by a
  // word of its own as well; "Tazumo" is in both headings and could be met by the first message
  // while it is still open.
  game.RunUntilShown("News");
  game.Shot("admin-message");
  game.server().Announce(
      {.message = "שלבים חדשים הגיעו לעולם החלומות: 12 שלבים, 3 עולמות. עדכנו את המשחק כדי "
                  "לשחק בהם. צוות Tazumo",
       .heading = "עדכון Tazumo"});
  game.RunUntilShown("עדכון");
  game.Shot("admin-message-right-to-left");
});

// Friends whose names no row could show, who ask for a life and send one through the server.
std::string HugeNames() {
  std::string words;
  // 200,000 times the five characters of "word " makes a million characters with a place to break
  // after each word. The other name is a million letters with no such place, so both ways of
  // laying out a line are tried.
  for (int i = 0; i < 200'000; ++i) words += "word ";
  // The names go into the JSON as they are, which works because they hold no quotes, backslashes
  // or control characters. The greeting refers to both friends by node, one asking for a life and
  // the other sending one.
  return R"({"samples": [{"node": "sample-di", "name": ")" + std::string(1'000'000, 'b') +
         R"("}, {"node": "sample-ada", "name": ")" + words +
         R"("}], "greeting": {"life_asked_by": "sample-di", "life_from": "sample-ada",
         "challenge_from": ""}})";
}

// These names come from the server's own data and must be in the setup before the game starts,
// unlike the names that other tours change later. The text is built along with this constant,
// whether or not the tour is run.
const Tour kAlertsOfHugeNames("alerts-of-huge-names",
                              {.network = Network::kSocial, .server_data = HugeNames()},
                              [](Visit& game) {
                                game.RunFor(1s);
                                game.Tap("Alerts");
                                game.Shot("list");
                              });

const Tour kHelp("ask-for-help", {.network = Network::kSocial}, [](Visit& game) {
  LengthenAName(game);
  AddNonPlayers();
  social::LivesManager::Instance().DecreaseLife();
  OpenAskForHelp(game);
  game.Tap("AFLButton", 1);
  game.Shot("slides");
  game.Tap("RedeemButton");
  // The button's place is looked up after the redeeming tap, so the scroll lands where the button
  // is now.
  game.Scroll(game.PointOf("AFLButton"), -20);
  game.Shot("redeemed");
});

// Without the social network the player is a guest, so no friend is renamed and no one is added to
// invite.
const Tour kHelpAsGuest("ask-for-help-guest", {}, [](Visit& game) {
  OpenAskForHelp(game);
  game.Shot("slides");
  game.Tap("Challenge");
  game.Shot("stakes");
});

const Tour kInvite("invite", {.network = Network::kSocial}, [](Visit& game) {
  LengthenAName(game);
  game.Tap("Invite");
  game.RunFor(0.8s);
  for (int picks = 0; picks < 3; ++picks) game.Tap("Pick");
  game.Shot("picker");
  game.Tap("Search");
  // The picture needs a search that finds nobody, so a sample friend with "zed" in the name would
  // spoil it.
  game.Type("zed");
  game.Shot("no-match");
});

const Tour kInbox("inbox", {.network = Network::kSocial}, [](Visit& game) {
  // The inbox is opened through its handler and shows the challenges first; the lives need a tap
  // on their tab.
  shell::MenuButtonController::Instance().OnInbox();
  game.Shot("challenges");
  game.Tap("Lives");
  game.Shot("lives");
});

}  // namespace
