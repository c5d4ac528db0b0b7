// The card table, which no screen of the game opens: a table filling up seat by seat, my seat with
// its chips and the pot, each notice, each dialog, and the lobby's waiting panel.
#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "cardtable/dialog_manager.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "cardtable/loading_panel.h"
#include "cardtable/notification_manager.h"
#include "cardtable/table_model.h"
#include "cardtable/view_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gallery/gallery.h"
#include "hub/main_app.h"
#include "records/chat.h"
#include "records/jid.h"
#include "scenes/cardtable/table_scene.h"
#include "state/util/const.h"
#include "state/util/time_parser.h"
#include "support/game/card_table.h"

namespace gallery {
namespace {

using cardtable::TableHub;
using state::Const;

constexpr const char* kTable = support::kCardTableId;

struct Guest {
  const char* node;
  const char* name;
  const char* picture;
  const char* chips;
};

constexpr Guest kGuests[] = {{"ada", "Adaeze", "fox", "12,400"},
                             {"bo", "Bruno Esteves", "owl", "8,250"},
                             {"cy", "Cyrielle", "cat", "31,000"},
                             {"di", "Dimitri", "frog", "5,600"}};

engine::Node* Named(std::string_view name) { return engine::SceneRoot().FindChild(name); }

template <class T>
T& On(std::string_view name) {
  return Named(name)->Get<T>();
}

std::string Digits(std::string text) {
  std::erase(text, ',');
  return text;
}

void OpenTableScene(Visit& game) {
  game.RunFor(1s);
  support::OpenTableScene(game);
  game.RunFor(0.8s);
}

void Join(Visit& game, int seat, const Guest& guest) {
  support::JoinCardTable({seat, guest.node, guest.name, Digits(guest.chips)});
  const auto bytes =
      base::ReadFile(base::AssetPath(std::string("server/web/avatars/") + guest.picture + ".png"));
  if (bytes) TableHub().onPlayerImage(guest.node, records::MakeImageBytes(*bytes), "");
  game.RunFor(0.6s);
}

void Boot(Visit& game) {
  records::BootInfo boot;
  boot.tableId_ = kTable;
  boot.bootValue_ = "500";
  boot.dealerIndex_ = "4";
  if (const auto model = cardtable::TableModel()) {
    model->addVonskGameAnimationEvent(
        cardtable::VonskGameAnimationEvent::ANIMATE_BOOT_INFO_RECEIVED, boot);
  }
  game.RunFor(0.3s);
}

// Friends who do not play, whose pictures the local server has.
void AddNonPlayers() {
  auto& friends = hub::Hub().FriendStore;
  for (const auto& [name, id] : {std::pair{"Maximilian Oberhauser", "bunny"},
                                 std::pair{"Noor Anand", "cat"}, std::pair{"Priya", "fox"}}) {
    friends.AddFriend(std::make_shared<records::Friend>(records::Gender{}, name, id, ""));
  }
  friends.SortFriendList();
}

cardtable::DialogManager& Dialogs() { return On<cardtable::DialogManager>(Const::GO_DIALOGS); }
cardtable::NotificationManager& Notices() {
  return On<cardtable::NotificationManager>(Const::GO_NOTIFICATION);
}

const Tour kTableTour("table", {.network = support::Network::kSocial}, [](Visit& game) {
  OpenTableScene(game);
  game.Shot("empty");
  support::OpenCardTable(game, 5, 3);
  game.Back();  // The table's information, which a newcomer is shown first.
  game.Shot("seat-mine", 1.2s);
  for (int i = 0; i < 4; ++i) {
    Join(game, std::array{4, 5, 1, 2}[i], kGuests[i]);
    game.Shot("seat-filling-" + std::to_string(i + 2));
  }
  Boot(game);
  game.Shot("seat-boot", 0.1s);
  cardtable::VonskGameViewController::getInstance()->animatePotCounter(1000);
  game.Shot("seat-pot", 3s);

  Notices().showMiddleNotification("Bruno Esteves wins the pot of 1,000");
  game.Shot("notice-middle", 0.3s);
  game.RunFor(3s);
  Notices().showlowerNotification("Your turn ends in 10 seconds");
  game.Shot("notice-lower", 0.3s);
  game.RunFor(3s);
  Notices().showDelayedUpperNotification(state::TimeParser::getCurrentTime() + 5500, "");
  game.Shot("notice-countdown", 0.3s);
  game.RunFor(7s);
  Notices().showBottomNotification("Cyrielle has invited you to a private table.");
  game.Shot("notice-bottom", 0.3s);
  Notices().hideBottomNotification();
  TableHub().showMessageNotification("Dimitri has left the table.");
  game.Shot("notice-top", 0.3s);
  game.RunFor(3s);
  // A sentence that begins with a Hebrew name still reads from left to right.
  TableHub().showMessageNotification(base::Isolated(kFarNames[1].name) + " has left the table.");
  game.Shot("notice-far-name", 0.3s);
  game.RunFor(3s);
  // A stranger's chat message far longer than the notice holds, beside a notice of the table's.
  std::string chat;
  while (chat.size() < 1'000'000) chat += "Shall we play another round after this one? ";
  TableHub().OnMessageReceived(records::Jid("eve@game.example"), chat,
                               records::MessageReceivedType::CHAT_MESSAGE, false);
  TableHub().showMessageNotification("Dimitri has left the table.");
  game.Shot("notice-long-chat", 0.3s);
  game.RunFor(3s);
  // One written in Hebrew reads from the right, though it ends in a Latin word.
  TableHub().showMessageNotification("השולחן ייסגר בעוד 5 דקות. צוות Tazumo");
  game.Shot("notice-right-to-left", 0.3s);
  game.RunFor(3s);
});

// Names that stack marks high over their letters and low under them: each keeps to its plate, clear
// of the picture above it and the chips below.
const Tour kTableNames("table-names", {.network = support::Network::kSocial}, [](Visit& game) {
  OpenTableScene(game);
  support::OpenCardTable(game, 5, 0,
                         {{1, "marks", "A\u0301\u0300\u0302\u0303\u0308\u030A\u0304\u0306da"},
                          {2, "tibetan", "ཧྐྵྨླྺྼྻྂ བོད"},
                          {3, "vietnamese", "Nguyễn Thị Ánh"},
                          {4, "thai", "สมศักดิ์"},
                          {5, "devanagari", "क्षत्रिय"}});
  game.Back();
  game.Shot("seats", 1.2s);
});

const Tour kTableDialogs("table-dialogs", {.network = support::Network::kSocial}, [](Visit& game) {
  OpenTableScene(game);
  // The stakes that the back menu tells, once the boot has been collected.
  TableHub().OnGetVonskGameLevelsListSuccess({records::VonskGameLevelStruct{
      .m_bootVal = "500", .m_numBlinds = "4", .m_maxBet = "64000", .m_potlimit = "512000"}});
  support::OpenCardTable(game, 5, 1, {{3, "cy", "Cyrielle"}, {4, "di", "Dimitri"}});
  Boot(game);
  game.RunFor(1s);
  Dialogs().closeTableInfoDialog();
  Dialogs().showTableInfoDialog();
  game.Shot("info");
  game.Back();
  game.Back();
  game.Shot("back-menu");
  game.Back();
  cardtable::VonskGameViewController::getInstance()->HandleLoggedOut();
  game.Shot("waiting");
  Dialogs().hideWaitingNetworkDialog();
  cardtable::VonskGameViewController::getInstance()->isWaitingDialogEnable = false;
  AddNonPlayers();
  // Two friends who play are on line now.
  for (const auto& person : hub::Hub().FriendStore.RealBuddyList()) {
    if (person->FriendName() == "Ada" || person->FriendName() == "Cyra")
      person->setStatus("online");
  }
  game.Tap("Invite");
  game.Shot("invite", 2s);
  // The last friends, past what the list's rows first showed.
  game.Scroll(game.PointOf("Ada"), -20);
  game.Shot("invite-below", 1s);
  game.Tap("Search");
  game.Type("an");
  game.RunFor(2s);
  game.Tap("Noor Anand");
  game.Shot("invite-search", 0.5s);
  game.Tap("Search");
  game.Type("zz");
  game.Shot("invite-no-match", 1s);
  game.Back();
  game.RunFor(0.5s);
  game.Tap("LeaderBtn_Btn");
  game.Shot("leaderboard", 2s);
  game.Back();
  game.RunFor(0.5s);
  // Friends with names from afar, and none other.
  auto& friends = hub::Hub().FriendStore;
  // Without forgetting when the leaderboard filled it.
  const auto empty = [&friends] {
    const auto filled = friends.CreatedAt;
    friends.ClearStore();
    friends.CreatedAt = filled;
  };
  empty();
  for (const auto& [name, picture] : gallery::kFarNames) {
    friends.AddFriend(std::make_shared<records::Friend>(records::Gender{}, name, picture, ""));
  }
  game.Tap("Invite");
  game.Shot("invite-names", 2s);
  game.Scroll(game.PointOf(gallery::kFarNames[1].name), -20);
  game.Shot("invite-names-below", 1s);
  // A name that reads from the right, with the caret after its last letter: at its left.
  game.Tap("Search");
  game.Type("נועה");
  game.Shot("invite-search-hebrew", 0.2s);
  game.Back();
  game.RunFor(0.5s);
  empty();
  game.Tap("Invite");
  game.Shot("invite-empty", 2s);
});

const Tour kLobby("table-lobby", {.network = support::Network::kSocial}, [](Visit& game) {
  OpenTableScene(game);
  // A table that ends while its menu is open: the lobby comes up alone.
  support::OpenCardTable(game, 5, 1, {{3, "cy", "Cyrielle"}});
  Dialogs().closeTableInfoDialog();
  game.Back();
  game.RunFor(0.5s);
  records::SeatInfoStruct closing;
  closing.m_killMessage = "The table has closed";
  TableHub().OnTableSeatUpdateReceived(kTable, closing, true);
  game.Shot("panel", 1s);
  Named("LobbyPanel")->Get<cardtable::LoadingPanel>().setInfo("");
  game.Shot("panel-waiting");
  Named("LobbyPanel")->Get<cardtable::LoadingPanel>().HideInfo();
  TableHub().OnGetVonskGameLevelsListSuccess(
      {{.m_bootVal = "100", .m_numBlinds = "4", .m_maxBet = "10000", .m_potlimit = "100000"},
       {.m_bootVal = "1000", .m_numBlinds = "4", .m_maxBet = "100000", .m_potlimit = "1000000"},
       {.m_bootVal = "10000",
        .m_numBlinds = "3",
        .m_maxBet = "1000000",
        .m_potlimit = "10000000",
        .usercanjoin = "false"}});
  game.Tap("Private table");
  game.Shot("private-table", 1s);
});

}  // namespace
}  // namespace gallery
