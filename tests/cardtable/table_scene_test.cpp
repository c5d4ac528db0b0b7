#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

#include "art/table/table_models.h"
#include "base/service.h"
#include "base/text.h"
#include "cardtable/back_menu_controller.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "cardtable/seat_view.h"
#include "cardtable/table_3d.h"
#include "cardtable/table_test.h"
#include "cardtable/table_ui.h"
#include "cardtable/table_util.h"
#include "engine/render/drawable.h"
#include "engine/render/frame/planner.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "platform/preferences.h"
#include "records/card_table/results.h"
#include "shell/canvas/string_literals.h"
#include "state/util/const.h"
#include "state/util/util.h"
#include "support/log_watch.h"

namespace cardtable {
namespace {

using Event = VonskGameAnimationEvent;
using state::Const;
using testing::ElementsAre;

const std::vector<Sitter> kFour{
    {4, "ada", "Adaeze"}, {5, "bo", "Bruno"}, {1, "cy", "Cyrielle"}, {2, "di", "Dimitri"}};

int LoadPanel() { return base::Use<platform::Preferences>().GetInt(Const::LOAD_PANEL, -1); }

class TableScene : public TableTest {
 protected:
  void SetUp() override { OpenScene(); }

  engine::Vec3 SeatPlace(int seat) const { return Named("Seat" + std::to_string(seat)).Position(); }
  engine::Vec3 Place(int position) const {
    return Named("Pos" + std::to_string(position)).Position();
  }

  // The stand-ups that the server heard for the table, oldest first.
  std::vector<std::string> StandUps(const std::string& table) {
    std::vector<std::string> stand_ups;
    for (const std::string& request : game.server().TableRequests()) {
      if (request.find("zarbo:iq:standup") != std::string::npos &&
          request.find(table) != std::string::npos) {
        stand_ups.push_back(request);
      }
    }
    return stand_ups;
  }

  BackMenuController& Menu() const { return Controller().backMenu->Get<BackMenuController>(); }
  // The menu's boot, its box and the word that the box stands for.
  std::tuple<std::string, bool, bool> MenuChoices() const {
    return {Menu().backMenuBootAmount->Text(), Menu().nextRoundCheck->IsOn(),
            Controller().m_standupNextRound};
  }
  void OpenMenu() {
    if (!Dialogs().isBackMenuOpen) game.Back();
    game.RunFor(0.3s);
  }

  // Steps the frames until the pot text changes, `count` times, and gives each value.
  std::vector<std::string> PotSteps(int count) {
    std::vector<std::string> seen;
    std::string last = PotText();
    while (std::ssize(seen) < count) {
      game.RunUntil([&] { return PotText() != last; }, 2s);
      seen.push_back(last = PotText());
    }
    return seen;
  }
};

TEST_F(TableScene, DrawsMySeatInFrontAndTheOthersInSeatOrder) {
  OpenTable(5, 3, kFour);
  // Seats 3, 4, 5, 1 and 2 take positions 1 to 5.
  for (const auto [seat, position] : {std::pair{3, 1}, {4, 2}, {5, 3}, {1, 4}, {2, 5}}) {
    EXPECT_EQ(Util::getRelativeIndex(seat), position) << seat;
    EXPECT_EQ(Util::getAbsoluteIndex(position), seat) << position;
    EXPECT_EQ(SeatPlace(seat), Place(position)) << seat;
  }
  const VonskGame3DTable& table = Controller().gameUi()->getVonskGameTable();
  EXPECT_TRUE(table.myPlayer->isMe());
  EXPECT_EQ(table.myPlayer->Index(), 3);
  EXPECT_EQ(table.getPlayerAtIndex(4)->contact->FriendName(), "Adaeze");
  EXPECT_EQ(table.getIndexForPlayerId("bo@game.example"), 5);
  EXPECT_EQ(table.getIndexForPlayerId("nobody@game.example"), -1);
  EXPECT_EQ(table.getIndexForPlayerId(std::nullopt), 0);
}

TEST_F(TableScene, SittingDownTurnsTheSeatsAndEveryoneWhoSitsShows) {
  OpenTable(5, 0);
  for (const Sitter& sitter : kFour) Join(sitter);
  records::SeatInfoStruct mine;
  mine.m_index = 3;
  mine.m_playerJid = MyJid();
  mine.m_playerName = "Me";
  mine.m_money = "500";
  mine.m_event = "join";
  TableHub().OnTableSeatUpdateReceived(kTableId, mine, false);
  game.RunFor(1s);
  EXPECT_EQ(SeatPlace(3), Place(1));
  EXPECT_EQ(SeatPlace(2), Place(5));
  const VonskGame3DTable& table = Controller().gameUi()->getVonskGameTable();
  EXPECT_EQ(table.getMyPlayer()->getTotalChips(), 500);
  EXPECT_EQ(table.getPlayerAtIndex(1)->contact->FriendName(), "Cyrielle");
}

TEST_F(TableScene, OnlyMySeatIsCalledYou) {
  OpenTable(5, 3, {{5, "bo", "Bruno"}});
  Join({4, "ada", ""});  // The table may seat someone without a name.
  game.RunFor(1s);
  const VonskGame3DTable& table = Controller().gameUi()->getVonskGameTable();
  ASSERT_NE(table.getPlayerAtIndex(4), nullptr);
  EXPECT_EQ(table.get3DPlayerAtIndex(4)->nameText->text, "");
  EXPECT_EQ(table.get3DPlayerAtIndex(5)->nameText->text, "Bruno");
  EXPECT_FALSE(table.get3DPlayerAtIndex(4)->isMe());
}

// Where each glyph of a table text is drawn, in the plane of the seat that it stands over.
std::vector<render::Rect> InkOf(const render::Frame& frame, const render::Text3D& text,
                                const engine::Node& seat) {
  const engine::Mat4 to_seat = glm::inverse(seat.WorldMatrix()) * text.node().WorldMatrix();
  std::vector<render::Rect> ink;
  for (const render::Pass& pass : frame.passes) {
    for (const render::DrawCall& call : pass.calls) {
      if (!call.glyphs || call.model != text.node().WorldMatrix()) continue;
      // Each glyph is a quad of four corners, drawn as two triangles.
      for (std::size_t i = call.first_index; i < call.end_index; i += 6) {
        const std::uint32_t first = frame.geometry.indices[i];
        render::Rect glyph{engine::Vec2(INFINITY), engine::Vec2(-INFINITY)};
        for (std::uint32_t corner = first; corner < first + 4; ++corner) {
          const engine::Vec2 at =
              to_seat * engine::Vec4(frame.geometry.vertices[corner].position, 1);
          glyph = {glm::min(glyph.min, at), glm::max(glyph.max, at)};
        }
        ink.push_back(glyph);
      }
    }
  }
  return ink;
}

// A seat's name keeps its ink between the picture above it and the chips below, however high or
// low its marks stack, and a real name in any script keeps all of its marks.
TEST_F(TableScene, ASeatsNameKeepsClearOfItsPictureAndChips) {
  const std::vector<Sitter> names{
      {1, "marks", "A\u0301\u0300\u0302\u0303\u0308\u030A\u0304\u0306da"},
      {2, "tibetan", "ཧྐྵྨླྺྼྻྂ བོད"},
      {3, "vietnamese", "Nguyễn Thị Ánh"},
      {4, "thai", "สมศักดิ์"},
      {5, "devanagari", "क्षत्रिय"}};
  OpenTable(5, 0, names);
  game.RunFor(1s);
  const VonskGame3DTable& table = Controller().gameUi()->getVonskGameTable();
  const engine::Vec2 size = engine::ScreenSize();
  render::Planner planner;
  const float ring = art::kSeatRingRadius;
  const render::Rect picture{engine::Vec2(-ring), engine::Vec2(ring)};
  for (const Sitter& sitter : names) {
    VonskGame3DPlayer& view = *table.get3DPlayerAtIndex(sitter.seat);
    ASSERT_EQ(view.nameText->text, VonskGame3DPlayer::getFomattedPlayerName(
                                       sitter.name, VonskGame3DPlayer::kNameLength));
    const auto plan = [&] { return InkOf(planner.PlanScreen(size), *view.nameText, view.node()); };
    const std::vector<render::Rect> name = plan();
    const std::vector<render::Rect> chips =
        InkOf(planner.PlanScreen(size), *view.chipsText, view.node());
    ASSERT_FALSE(name.empty() || chips.empty()) << sitter.name;
    render::Rect chips_line = chips.front();
    for (const render::Rect& glyph : chips) {
      chips_line = {glm::min(chips_line.min, glyph.min), glm::max(chips_line.max, glyph.max)};
    }
    for (const render::Rect& glyph : name) {
      EXPECT_TRUE(glyph.Intersection(picture).Empty()) << sitter.name;
      EXPECT_TRUE(glyph.Intersection(chips_line).Empty()) << sitter.name;
    }
    // Unbounded, the heaps reach into the picture or the chips; real names draw as they were.
    const render::InkReach room = std::exchange(view.nameText->reach, {});
    const std::vector<render::Rect> whole = plan();
    view.nameText->reach = room;
    const bool heap = sitter.seat <= 2;
    const auto beyond = [&](const render::Rect& glyph) {
      return !glyph.Intersection(picture).Empty() || !glyph.Intersection(chips_line).Empty();
    };
    EXPECT_EQ(std::ranges::any_of(whole, beyond), heap) << sitter.name;
    if (!heap) {
      EXPECT_EQ(name, whole) << sitter.name;
    }
  }
}

TEST_F(TableScene, ASeatOutsideTheTableHasNoPlaceAndTheWatcherSeesSeatsAsTheyAre) {
  OpenTable(4, 3, {{1, "ada", "Adaeze"}, {4, "bo", "Bruno"}});
  EXPECT_EQ(Util::getRelativeIndex(4), 2);
  EXPECT_EQ(Util::getRelativeIndex(1), 3);
  EXPECT_EQ(Util::getRelativeIndex(5), 0);
  EXPECT_EQ(Util::getRelativeIndex(0), 0);
  EXPECT_EQ(Util::getAbsoluteIndex(12), 0);
  // The table has no fifth seat.
  EXPECT_FALSE(Named("Seat5").Active());
  EXPECT_TRUE(Named("Seat4").Active());
  EXPECT_EQ(Controller().gameUi()->getVonskGameTable().zarbo3dPlayers.size(), 4);

  OpenTable(5, 0, {{2, "bo", "Bruno"}});
  for (int seat = 1; seat <= 5; ++seat) EXPECT_EQ(Util::getRelativeIndex(seat), seat);
  EXPECT_EQ(SeatPlace(2), Place(2));
  EXPECT_EQ(Controller().gameUi()->getVonskGameTable().getMyPlayer(), nullptr);
}

TEST_F(TableScene, PositionsHaveTheirCardAnglesAndClippings) {
  OpenTable(5, 2);
  const std::vector<std::tuple<int, int, float, float, float>> looks{
      {1, 20, 0.73f, -0.47f, 0.47f},   {2, 30, 0.96f, -1.87f, -1.23f},
      {3, 130, 2.18f, -1.69f, -1.04f}, {4, -130, 2.18f, 1.005f, 1.67f},
      {5, -45, 0.96f, 1.21f, 1.83f},   {6, 0, 0, 0, 0}};
  for (const auto& [position, angle, clipping, left, right] : looks) {
    float got_left = 9, got_right = 9;
    Util::getPlayerChipsNameClippingValue(position, got_left, got_right);
    EXPECT_EQ(Util::getTableCardRotationAngle(position), angle);
    EXPECT_FLOAT_EQ(Util::getCardClippingValue(position), clipping);
    EXPECT_FLOAT_EQ(got_left, left);
    EXPECT_FLOAT_EQ(got_right, right);
  }
  OpenTable(5, 0);
  EXPECT_FLOAT_EQ(Util::getCardClippingValue(1), 0.84f);
}

TEST_F(TableScene, MovesChipsAndCardsOnlyWhenTheyAreThere) {
  OpenTable(5, 1);
  engine::Node& stack = Named("Player_Stack1");
  Util::resetChipsPos(1, 4);
  EXPECT_EQ(stack.Position(), Named("ChipsPos4").Position());
  const engine::Vec3 kept = stack.Position();
  Util::resetChipsPos(1, 7);
  Util::resetChipsPos(8, 1);
  EXPECT_EQ(stack.Position(), kept);
  engine::Node& cards = Named("PlayerCards2");
  const engine::Vec3 cards_were = cards.Position();
  Util::resetCardPos(nullptr, &Named("PlayerCardsPos"), 2, 3);
  Util::resetCardPos(&Named("PlayerCards"), &Named("PlayerCardsPos"), 2, 9);
  EXPECT_EQ(cards.Position(), cards_were);
  Util::resetCardPos(&Named("PlayerCards"), &Named("PlayerCardsPos"), 2, 3);
  EXPECT_EQ(cards.Position(), Named("PlayerCardsPos3").Position());
}

// What the table says when a player leaves: their name set apart from the sentence around it.
std::string LeftTheTable(std::string_view name) {
  return base::Isolated(name) + " has left the table.";
}

TEST_F(TableScene, ABootNoticeShowsAndHoldsTheNextStepASecond) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();  // Two lines of notices reach under its ribbon.
  records::BootInfo boot;
  boot.bootValue_ = "500";
  Raise(Event::ANIMATE_BOOT_INFO_RECEIVED, boot);
  Raise(Event::ANIMATE_TABLE_LEAVE_RECEIVED, std::string("ada@game.example"));
  game.RunUntil([&] { return !TopNotice().empty(); });
  EXPECT_EQ(TopNotice(), "Collecting boot amount of 500");
  const engine::Seconds waited =
      game.RunUntil([&] { return TopNotice().find("left") != std::string::npos; });
  EXPECT_GE(waited, 0.95s);
  EXPECT_LE(waited, 1.2s);
  EXPECT_THAT(TopNotice(), testing::HasSubstr(LeftTheTable("Adaeze")));
}

// A dialog that reaches over the top notices hides them while it is up; they show the rest of
// their time once it has gone. One lower down leaves them in sight, unless they grow into it.
TEST_F(TableScene, ADialogHidesTheTopNoticesItCovers) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  records::BootInfo boot;
  boot.bootValue_ = "500";
  Raise(Event::ANIMATE_BOOT_INFO_RECEIVED, boot);
  game.RunUntil([&] { return !TopNotice().empty(); });
  const std::vector<std::pair<std::string, std::function<void()>>> covering{
      {"menu", [&] { game.Back(); }}, {"invitations", [&] { game.Tap("Invite"); }}};
  for (const auto& [name, open] : covering) {
    open();
    game.RunFor(0.1s);
    ASSERT_TRUE(Dialogs().isAnyDialogOpen()) << name;
    EXPECT_EQ(TopNotice(), "") << name;
    game.Back();
    game.RunFor(0.3s);
    ASSERT_FALSE(Dialogs().isAnyDialogOpen()) << name;
    EXPECT_EQ(TopNotice(), "Collecting boot amount of 500") << name;
  }

  Dialogs().showTableInfoDialog();
  game.RunFor(0.1s);
  EXPECT_EQ(TopNotice(), "Collecting boot amount of 500");
  for (const char* name : {"Bruno", "Cyrielle"}) {
    TableHub().showMessageNotification(fmt::format("{} has left the table.", name));
  }
  game.RunFor(0.1s);
  EXPECT_EQ(TopNotice(), "");
  game.Back();
  game.RunFor(0.1s);
  EXPECT_THAT(TopNotice(), testing::HasSubstr("Cyrielle has left the table."));
}

TEST_F(TableScene, StepsPlayOneAFrameAndAFastOneFirst) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();  // Two lines of notices reach under its ribbon.
  game.RunFor(1s);
  Raise(Event::ANIMATE_TABLE_LEAVE_RECEIVED, std::string("ada@game.example"));
  Raise(Event::ANIMATE_TABLE_LEAVE_RECEIVED, std::string("bo@game.example"));
  TableHub().FireOnFastUpdateUIOnNetworkEvent(hub::VonskGameAnimations(
      Event::ANIMATE_TABLE_LEAVE_RECEIVED, std::string("cy@game.example")));
  ASSERT_EQ(Controller().m_animationArray->size(), 3);
  game.Frame();
  EXPECT_EQ(Controller().m_animationArray->size(), 2);
  game.Frame();
  EXPECT_EQ(Controller().m_animationArray->size(), 1);
  game.RunFor(0.3s);
  EXPECT_EQ(
      TopNotice(),
      base::Join({LeftTheTable("Cyrielle"), LeftTheTable("Adaeze"), LeftTheTable("Bruno")}, "\n"));
}

TEST_F(TableScene, ABadStepIsSkippedAndMyMoneyGrowsOnlyWithMySeat) {
  OpenTable(5, 3, kFour);
  game.RunFor(1s);
  Raise(Event::ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED, std::string("lots"));
  Raise(Event::ANIMATE_BOOT_INFO_RECEIVED);  // Without its payload.
  Raise(Event::ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED, std::string("250"));
  game.RunFor(0.5s);
  EXPECT_TRUE(Controller().m_animationArray->empty());
  const auto& table = Controller().gameUi()->getVonskGameTable();
  EXPECT_EQ(table.getMyPlayer()->getTotalChips(), 25250);
  EXPECT_EQ(table.myPlayer->chipsText->text, "25,250");

  OpenTable(5, 0, kFour);
  Raise(Event::ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED, std::string("250"));
  game.RunFor(0.5s);
  EXPECT_TRUE(Controller().m_animationArray->empty());
}

TEST_F(TableScene, MoneyAndThePotHoldAtTheEndsOfTheRange) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  OpenTable(5, 3, kFour);
  game.RunFor(1s);
  Raise(Event::ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED, std::to_string(kMost));
  game.RunFor(0.5s);
  VonskGame3DTable& table = Controller().gameUi()->getVonskGameTable();
  EXPECT_EQ(table.getMyPlayer()->getTotalChips(), kMost);
  table.updatePlayermoney(*table.myPlayer, kMost);
  EXPECT_EQ(table.getMyPlayer()->getTotalChips(), kMost);
  table.IncreasePotMoney(kMost);
  table.IncreasePotMoney(kMost);
  EXPECT_EQ(Controller().m_moneyInPot, kMost);

  // Counted up again and again, the pot closes in on the largest sum without passing it.
  for (int count = 0; count < 5; ++count) {
    Controller().animatePotCounter(kMost);
    game.RunUntil([&] { return !Controller().isPotAnimating; }, 5s);
  }
  EXPECT_EQ(PotText(), TableHub().getChipsInFormat(kMost));
  EXPECT_GT(Controller().currentChipsValue, kMost - 8);

  // A pot whose text goes while it counts stops showing, and nothing breaks.
  Controller().currentChipsValue = 0;
  Controller().animatePotCounter(1000);
  game.Frame();
  Controller().potValueTextDisplay->Destroy();
  game.RunUntil([&] { return !Controller().isPotAnimating; }, 5s);
}

TEST_F(TableScene, LeaveNoticesFollowTheSeatAndTheSetting) {
  OpenTable(5, 3, kFour);
  game.RunFor(1s);
  Raise(Event::ANIMATE_TABLE_LEAVE_RECEIVED, MyJid());
  game.RunFor(0.3s);
  EXPECT_EQ(TopNotice(), "You leave the game.");
  game.RunFor(4s);
  Raise(Event::ANIMATE_TABLE_LEAVE_RECEIVED, std::string("nobody@game.example"));
  TableHub().playerActivityNotificationKey = false;
  Raise(Event::ANIMATE_TABLE_LEAVE_RECEIVED, std::string("bo@game.example"));
  game.RunFor(0.5s);
  EXPECT_EQ(TopNotice(), "");
}

TEST_F(TableScene, ThePotCountsUpInEighthsOfTheGap) {
  OpenTable(5, 3);
  Controller().animatePotCounter(1000);
  EXPECT_THAT(PotSteps(4), ElementsAre("125", "234", "329", "412"));
  game.RunUntil([&] { return !Controller().isPotAnimating; });
  EXPECT_EQ(PotText(), "1,000");
  Controller().gameUi()->getVonskGameTable().updatePotMoneyChips(0);
  EXPECT_EQ(PotText(), "");
  EXPECT_EQ(Controller().currentChipsValue, 0);
}

TEST_F(TableScene, ATablesPotIsCountedUpToAsItIsShown) {
  records::VonskGameTableInfoStruct table;
  table.m_tableId = kTableId;
  table.m_maxPlayers = "5";
  table.m_potValue = "1000";
  table.m_tableState = "wait_for_players";
  TableHub().OnTableInformationReceived(table);
  EXPECT_THAT(PotSteps(3), ElementsAre("125", "234", "329"));
  game.RunFor(3s);
  EXPECT_EQ(PotText(), "1,000");
}

TEST_F(TableScene, AnUnexpectedLogoutWaitsForTheTablesTimeOut) {
  OpenTable(5, 3, kFour, 45000);
  Controller().HandleLoggedOut();
  EXPECT_TRUE(Dialogs().isDialogWaitingNetworkActive);
  EXPECT_TRUE(Dialogs().dialogWaitingNetwork->Active());
  Controller().HandleLoggedOut();  // Changes nothing while the dialog is up.
  game.RunFor(44.5s);
  EXPECT_TRUE(Dialogs().dialogWaitingNetwork->Active());
  game.RunFor(1s);
  EXPECT_FALSE(Dialogs().dialogWaitingNetwork->Active());
  EXPECT_EQ(LoadPanel(), Const::PANEL_LOADING);

  OpenTable(5, 3, kFour, 0);
  Controller().HandleLoggedOut();
  game.RunFor(119.5s);
  EXPECT_TRUE(Dialogs().isDialogWaitingNetworkActive);
  OpenTable(5, 3, kFour, 0);  // A table taken over takes the dialog down.
  EXPECT_FALSE(Dialogs().isDialogWaitingNetworkActive);
}

TEST_F(TableScene, TheBackKeyClosesTheTopDialogThenOpensTheMenuThenLeaves) {
  OpenTable(5, 3, kFour);
  ASSERT_TRUE(Dialogs().isTableInfoDialogActive);  // A newcomer is shown the table first.
  game.Back();
  game.Frame();
  EXPECT_FALSE(Dialogs().isTableInfoDialogActive);
  EXPECT_FALSE(Dialogs().goTableInfoDialog->Active());
  game.Back();
  game.RunFor(0.2s);
  EXPECT_TRUE(Dialogs().isBackMenuOpen);
  EXPECT_TRUE(game.CanTap("Back to lobby"));
  game.Back();
  game.RunFor(0.2s);
  EXPECT_FALSE(Dialogs().isBackMenuOpen);
  EXPECT_FALSE(game.CanTap("Back to lobby"));

  OpenTable(5, 0, kFour);  // Watching: back leaves the table.
  game.Back();
  game.Frame();
  EXPECT_EQ(LoadPanel(), Const::PANEL_MAIN);
}

TEST_F(TableScene, TheBackMenuStandsUpOrLeaves) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  auto& menu = Controller().backMenu->Get<BackMenuController>();
  menu.OnStandupNextRoundBtnClick();
  EXPECT_TRUE(Controller().m_standupNextRound);
  menu.OnNextRoundChekedBtnCLick();
  EXPECT_FALSE(Controller().m_standupNextRound);
  Controller().TableType = Const::TABLE_TOURNAMENT;
  menu.OnStandupNextRoundBtnClick();
  EXPECT_FALSE(Controller().m_standupNextRound);
  menu.OnNextRoundChekedBtnCLick();
  EXPECT_TRUE(Controller().m_standupNextRound);

  game.Back();
  game.RunFor(0.2s);
  game.Tap("Back to lobby");
  game.RunFor(0.5s);
  EXPECT_EQ(TableModel(), nullptr);
  EXPECT_FALSE(Dialogs().isBackMenuOpen);
  EXPECT_TRUE(game.CanTap("Play now"));
  game.Back();
  game.RunFor(2s);
  EXPECT_FALSE(VonskGameViewController::getInstance());  // Out, at the world map.
}

// The stakes and the word to stand up after the round are the table's own. A table that takes
// another's place, or comes after one that closed, starts with neither, also in a menu that is
// open, and the first tick on its box asks that table to stand the player up.
TEST_F(TableScene, ANewTableHasItsOwnStakesAndAnEmptyBox) {
  TableHub().OnGetVonskGameLevelsListSuccess(
      {{.m_bootVal = "500", .m_numBlinds = "4", .m_maxBet = "64000", .m_potlimit = "512000"},
       {.m_bootVal = "1000", .m_numBlinds = "3", .m_maxBet = "128000", .m_potlimit = "1024000"}});
  auto& menu = Controller().backMenu->Get<BackMenuController>();
  const auto shown = [&] {
    return std::tuple(menu.backMenuBootAmount->Text(), menu.backMenuMaxChaal->Text(),
                      menu.nextRoundCheck->IsOn(), Controller().m_standupNextRound);
  };
  const auto asked = [&](const std::string& table) { return StandUps(table); };
  std::string table = kTableId;
  const auto next_table = [&](int number) {
    table = fmt::format("t{}@tables.game.example", number);
    support::OpenCardTable(game, 5, 3, kFour, 0, table);
  };
  const std::vector<std::pair<std::string, std::function<void(int)>>> ways{
      // A snapshot of another table, while the menu is open.
      {"replaced", next_table},
      // The table closes, and another opens.
      {"closed", [&](int number) {
         records::SeatInfoStruct closing;
         closing.m_killMessage = "The table has closed";
         TableHub().OnTableSeatUpdateReceived(table, closing, true);
         game.RunFor(0.5s);
         next_table(number);
         game.Back();
         game.RunFor(0.3s);
       }}};
  // The open table's boot, and then its menu.
  const auto boot_and_menu = [&](const char* value) {
    records::BootInfo boot;
    boot.tableId_ = table;
    boot.bootValue_ = value;
    Raise(Event::ANIMATE_BOOT_INFO_RECEIVED, boot);
    game.RunFor(0.5s);
    game.Back();
    game.RunFor(0.3s);
  };
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  int number = 12;
  for (const auto& [way, replace] : ways) {
    boot_and_menu("500");
    ASSERT_TRUE(Dialogs().isBackMenuOpen) << way;
    game.Tap("Stand up when this round ends");
    game.RunFor(0.3s);
    game.Back();
    game.RunFor(0.3s);
    EXPECT_EQ(shown(), std::tuple("500", "64,000", true, true)) << way;

    replace(number++);
    ASSERT_TRUE(Dialogs().isBackMenuOpen) << way;
    EXPECT_EQ(shown(), std::tuple("-", "-", false, false)) << way;
    game.Tap("Stand up when this round ends");
    game.RunUntil([&] { return !asked(table).empty(); });
    EXPECT_THAT(asked(table), ElementsAre(testing::HasSubstr("\">1</next>"))) << way;

    // The new table's own boot.
    boot_and_menu("1000");
    EXPECT_EQ(shown(), std::tuple("1,000", "128,000", true, true)) << way;
    game.Back();
    game.RunFor(0.3s);
    // The same table told again, in a snapshot or a sync, is no other table: both stay.
    support::OpenCardTable(game, 5, 3, kFour, 0, table);
    TableHub().FireOnSyncVonskGameTable("");
    game.RunFor(0.5s);
    game.Back();
    game.RunFor(0.3s);
    EXPECT_EQ(shown(), std::tuple("1,000", "128,000", true, true)) << way;
    game.Back();
    game.RunFor(0.3s);
    // Back to an empty box for the next way.
    menu.OnNextRoundChekedBtnCLick();
    game.RunFor(0.3s);
  }
}

// The box shows what was asked of the table on screen: a tap where the player has no seat asks
// nothing, so it leaves the box as it was, and after the player sits down the first tap ticks it.
TEST_F(TableScene, ATapOnTheBoxThatAsksNothingLeavesItEmpty) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  OpenMenu();
  // Another table takes this one's place, with the menu open; there I only watch.
  const std::string other = "t12@tables.game.example";
  support::OpenCardTable(game, 5, 0, kFour, 0, other);
  ASSERT_TRUE(Dialogs().isBackMenuOpen);
  game.Tap("Stand up when this round ends");
  game.RunFor(0.5s);
  EXPECT_EQ(MenuChoices(), std::tuple("-", false, false));
  EXPECT_THAT(StandUps(other), testing::IsEmpty());

  support::JoinCardTableMyself(3, other);
  game.RunFor(0.5s);
  OpenMenu();
  EXPECT_EQ(MenuChoices(), std::tuple("-", false, false));
  game.Tap("Stand up when this round ends");
  game.RunUntil([&] { return !StandUps(other).empty(); });
  EXPECT_THAT(StandUps(other), ElementsAre(testing::HasSubstr("\">1</next>")));
  EXPECT_EQ(MenuChoices(), std::tuple("-", true, true));

  // The table closes; in the same frame, its seat still on screen, a tap asks nothing of it.
  OpenMenu();
  records::SeatInfoStruct closing;
  closing.m_killMessage = "The table has closed";
  TableHub().OnTableSeatUpdateReceived(other, closing, true);
  Menu().nextRoundCheck->SetOn(false);
  EXPECT_EQ(MenuChoices(), std::tuple("-", true, true));
  game.RunFor(0.5s);
  EXPECT_THAT(StandUps(other), ElementsAre(testing::HasSubstr("\">1</next>")));
}

// A table closed and opened again under the same id, all at once, is another table: nothing that
// was chosen at the old one shows, and the leave that closing it sent leaves the new one alone.
TEST_F(TableScene, ATableClosedAndOpenedAgainAtOnceIsAnotherTable) {
  const std::string table = "t21@tables.game.example";
  support::OpenCardTable(game, 5, 3, kFour, 0, table);
  Dialogs().closeTableInfoDialog();
  records::BootInfo boot;
  boot.tableId_ = table;
  boot.bootValue_ = "300";
  Raise(Event::ANIMATE_BOOT_INFO_RECEIVED, boot);
  game.RunFor(0.5s);
  OpenMenu();
  game.Tap("Stand up when this round ends");
  game.RunUntil([&] { return StandUps(table).size() == 1; });
  OpenMenu();
  ASSERT_EQ(MenuChoices(), std::tuple("300", true, true));

  records::SeatInfoStruct closing;
  closing.m_killMessage = "The table has closed";
  TableHub().OnTableSeatUpdateReceived(table, closing, true);
  TableHub().OnTableInformationReceived(support::CardTableSnapshot(5, 0, kFour, 0, table));
  support::JoinCardTableMyself(3, table);
  // The answer to the old table's leave comes meanwhile, and goes nowhere.
  game.RunFor(1s);
  ASSERT_TRUE(TableModel());
  EXPECT_EQ(TableModel()->getMyIndex(), 3);
  EXPECT_NE(Controller().gameUi()->getVonskGameTable().getMyPlayer(), nullptr);
  OpenMenu();
  EXPECT_EQ(MenuChoices(), std::tuple("-", false, false));
  game.Tap("Stand up when this round ends");
  game.RunUntil([&] { return StandUps(table).size() == 2; });
  EXPECT_THAT(StandUps(table).back(), testing::HasSubstr("\">1</next>"));
}

// The scene has five seats: a table with more is left at once, with a line in the log, whether it
// comes while a table is on screen or before the scene is up.
TEST_F(TableScene, ATableWithMoreSeatsThanTheSceneHasIsLeft) {
  const auto left = [&](const std::string& table) {
    return std::ranges::any_of(game.server().TableRequests(), [&](const std::string& request) {
      return request.find("zarbo:iq:leavetable") != std::string::npos &&
             request.find(table) != std::string::npos;
    });
  };
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  {
    const support::LogWatch log;
    const std::string nine = "t9@tables.game.example";
    support::OpenCardTable(game, 9, 0, {{8, "ada", "Adaeze"}}, 0, nine);
    support::JoinCardTableMyself(7, nine);
    game.RunUntil([&] { return left(nine); });
    game.RunFor(0.5s);
    EXPECT_TRUE(log.Saw("Table t9@tables.game.example has 9 seats, more than the 5"));
    EXPECT_EQ(TableModel(), nullptr);
    EXPECT_EQ(Controller().m_maxPlayers, 0);
    EXPECT_EQ(Controller().gameUi()->getVonskGameTable().getPlayerAtIndex(4), nullptr);
    EXPECT_TRUE(Named("LobbyPanel").Active());
  }
  // Before the scene is up.
  engine::Scenes().Load(shell::StringLiterals::MENU_SCENE);
  game.RunUntil([] { return !VonskGameViewController::getInstance(); });
  const std::string ten = "t10@tables.game.example";
  support::OpenCardTable(game, 6, 2, {}, 0, ten);
  ASSERT_TRUE(TableModel());
  OpenScene();
  game.RunUntil([&] { return left(ten); });
  EXPECT_EQ(TableModel(), nullptr);
  EXPECT_EQ(Controller().gameUi(), nullptr);
  // A table that the scene can show is shown as ever.
  OpenTable(5, 3, kFour);
  EXPECT_EQ(Controller().m_myIndex, 3);
  EXPECT_NE(Controller().gameUi()->getVonskGameTable().getMyPlayer(), nullptr);
}

TEST_F(TableScene, TheBackMenuIsADialogThatItsCrossOrATapBesideItCloses) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  for (const bool beside : {false, true}) {
    game.Back();
    game.RunFor(0.3s);
    ASSERT_TRUE(Dialogs().isBackMenuOpen);
    EXPECT_TRUE(game.Shows("Menu"));
    if (beside) {
      game.TapAt({60, 360});
    } else {
      game.Tap("Close");
    }
    game.RunFor(0.3s);
    EXPECT_FALSE(Dialogs().isBackMenuOpen) << beside;
    EXPECT_FALSE(game.CanTap("Back to lobby")) << beside;
  }
}

// What the player had open when the table ends: the information, the menu, the invitations.
TEST_F(TableScene, WhatWasOpenAtATableGoesWithItAndTheLobbyComesUpAlone) {
  const std::vector<std::function<void()>> opened{[] {},
                                                  [&] {
                                                    Dialogs().closeTableInfoDialog();
                                                    game.Back();
                                                  },
                                                  [&] {
                                                    Dialogs().closeTableInfoDialog();
                                                    game.Tap("Invite");
                                                  }};
  for (std::size_t way = 0; way < opened.size(); ++way) {
    OpenTable(5, 3, kFour);
    opened[way]();
    game.RunFor(0.5s);
    ASSERT_TRUE(Dialogs().isAnyDialogOpen()) << way;
    records::SeatInfoStruct closing;
    closing.m_killMessage = "The table has closed";
    TableHub().OnTableSeatUpdateReceived(kTableId, closing, true);
    game.RunFor(0.5s);
    EXPECT_TRUE(Named("LobbyPanel").Active()) << way;
    EXPECT_FALSE(Dialogs().isAnyDialogOpen()) << way;
    for (const auto& dialog : {Dialogs().goTableInfoDialog, Dialogs().inviteFriendsDialog}) {
      EXPECT_FALSE(dialog->Active()) << way;
    }
    EXPECT_FALSE(Named("BackMenu").Child("Panel").Active()) << way;
  }
  // Nor does the network's going bring a dialog up for a seat that is gone.
  Controller().HandleLoggedOut();
  EXPECT_FALSE(Dialogs().isAnyDialogOpen());
  // So the first back key leads out, to the world map.
  game.Back();
  game.RunFor(2s);
  EXPECT_FALSE(VonskGameViewController::getInstance());
}

TEST_F(TableScene, TheBackKeyLeadsOutOfATableWhoseServerIsGone) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  game.StopServer();
  game.RunFor(3s);  // Long enough for the waiting dialog and a try at logging in again.
  for (int press = 0; press < 12 && VonskGameViewController::getInstance(); ++press) {
    game.Back();
    game.RunFor(0.3s);
    if (game.CanTap("Back to lobby")) game.Tap("Back to lobby");
  }
  EXPECT_FALSE(VonskGameViewController::getInstance());
}

TEST_F(TableScene, AWaitingDialogThatThePlayerClosedStaysClosedForTheRestOfTheOutage) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  game.StopServer();
  game.RunUntil([&] { return Dialogs().isDialogWaitingNetworkActive; });
  game.Back();
  game.Frame();
  EXPECT_FALSE(Dialogs().isDialogWaitingNetworkActive);
  game.RunFor(6s);  // Tries at logging in again, each of which fails.
  EXPECT_FALSE(Dialogs().isDialogWaitingNetworkActive);
  game.Back();  // So the key reaches the menu, which leaves the table.
  game.RunFor(0.3s);
  EXPECT_TRUE(Dialogs().isBackMenuOpen);

  game.StartServer();
  game.RunUntil([] { return hub::Hub().IsLoggedIn(); });
  game.Frame();
  ASSERT_TRUE(VonskGameViewController::getInstance());
  game.Back();  // The menu closes.
  game.Frame();
  game.StopServer();  // The next outage is told again.
  game.RunUntil([&] { return Dialogs().isDialogWaitingNetworkActive; });
}

TEST_F(TableScene, TheTableInformationWaitsForOtherDialogs) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  Dialogs().isLeaderBoardActive = true;
  EXPECT_TRUE(Dialogs().showTableInfoDialog());
  Dialogs().closeTableInfoDialog();
  Dialogs().isLeaderBoardActive = false;
  Dialogs().showGameInvitationDialog();
  EXPECT_FALSE(Dialogs().showTableInfoDialog());
  Dialogs().hideGameInvitationDialog();
  Controller().HandleLoggedOut();
  game.Back();
  game.Frame();
  EXPECT_EQ(LoadPanel(), Const::PANEL_LOGIN);
  EXPECT_FALSE(Dialogs().isDialogWaitingNetworkActive);
  EXPECT_FALSE(Controller().isWaitingDialogEnable);
}

TEST_F(TableScene, AGiftFlagWithoutItsDialogDoesNotHoldTheBackKey) {
  OpenTable(5, 3, kFour);
  Dialogs().closeTableInfoDialog();
  Dialogs().isGiftDialogActive = true;  // As other views of the table may set it.
  game.Back();
  game.Frame();
  EXPECT_FALSE(Dialogs().isGiftDialogActive);
  game.Back();
  game.RunFor(0.2s);
  EXPECT_TRUE(Dialogs().isBackMenuOpen);
}

TEST_F(TableScene, ANewTableReplacesTheOneOnScreenAtOnce) {
  OpenTable(5, 3, kFour);
  EXPECT_EQ(Controller().m_myIndex, 3);
  OpenTable(4, 1, {{2, "bo", "Bruno"}});
  EXPECT_EQ(Controller().m_myIndex, 1);
  EXPECT_EQ(Controller().m_maxPlayers, 4);
  EXPECT_FALSE(Named("Seat5").Active());
  EXPECT_EQ(Controller().gameUi()->getVonskGameTable().getPlayerAtIndex(4), nullptr);
}

TEST_F(TableScene, TheTableStopsListeningOnceItsSceneIsLeft) {
  OpenTable(5, 3, kFour);
  engine::Scenes().Load(shell::StringLiterals::MENU_SCENE);
  game.RunFor(1s);
  ASSERT_EQ(VonskGameViewController::getInstance(), nullptr);
  // The table hub still raises its notices; nothing of the scene that is gone may hear them.
  TableHub().showMessageNotification("Bruno has left the table.");
  TableHub().OnShowNotification.Raise("hello", true);
  game.RunFor(0.5s);
}

TEST_F(TableScene, MySeatIsMineOnlyWhileISitThere) {
  OpenTable(5, 3, kFour);
  OpenTable(5, 1, {{3, "ada", "Adaeze"}});
  const VonskGame3DTable& table = Controller().gameUi()->getVonskGameTable();
  EXPECT_FALSE(table.get3DPlayerAtIndex(3)->isMe());
  EXPECT_EQ(table.get3DPlayerAtIndex(3)->state(), SEAT_STATE::STATE_PLAYER_SEATED);
  EXPECT_TRUE(table.get3DPlayerAtIndex(1)->isMe());
  OpenTable(5, 0, {{3, "ada", "Adaeze"}});
  EXPECT_FALSE(table.get3DPlayerAtIndex(1)->isMe());
  EXPECT_EQ(table.get3DPlayerAtIndex(1)->state(), SEAT_STATE::STATE_SIT_HERE);
  EXPECT_EQ(table.getMyPlayer(), nullptr);
}

TEST_F(TableScene, AChatMessageIsNeverTakenByTheTable) {
  OpenTable(5, 3);
  EXPECT_FALSE(TableHub().FireOnChatMessageReceived(records::Jid("ada@game.example"), "hi",
                                                    records::MessageReceivedType{}, false));
}

// The scene shown before the hub has a table for it.
class TableSceneWithoutATable : public TableTest {};

TEST_F(TableSceneWithoutATable, DropsTheLoadingOverlayAndWaitsQuietly) {
  state::Util::ShowSceneLoadingDialog();
  ASSERT_NE(engine::FindByName("SceneLoadingPrefab"), nullptr);
  OpenScene();
  game.RunFor(1s);
  EXPECT_EQ(engine::FindByName("SceneLoadingPrefab"), nullptr);

  VonskGameViewController& controller = Controller();
  EXPECT_EQ(controller.gameUi(), nullptr);
  Raise(Event::ANIMATE_TABLE_LEAVE_RECEIVED, std::string("ada@game.example"));
  EXPECT_TRUE(controller.m_animationArray->empty());
  // What the views ask of a table that is not there answers its default.
  EXPECT_EQ(controller.getAnimatingPlayerKey(), -1);
  EXPECT_EQ(controller.getMyChaalValue(), 0);
  EXPECT_EQ(controller.getVonskGamePlayerForId("ada@game.example"), nullptr);
  controller.setShowSideShowInfo({});
  controller.clearShowSideShowInfo();
  auto& menu = controller.backMenu->Get<BackMenuController>();
  menu.OnStandupBtnClick();
  menu.OnNextRoundChekedBtnCLick();
  EXPECT_EQ(menu.getPlayer(), nullptr);
  auto& invite = Dialogs().inviteFriendsDialog->Get<InviteFriendDialog>();
  invite.selectedGameFriendJids.push_back(records::Jid("bo@game.example"));
  invite.OnSendInviteClicked();
  game.RunFor(0.5s);
  EXPECT_EQ(TableModel(), nullptr);
}

TEST(SeatNames, AreCutByCharacters) {
  for (const auto& [name, count, shown] : std::vector<std::tuple<std::string, int, std::string>>{
           {"Cassandra", 8, "Cassandr.."},
           {"Bea", 8, "Bea"},
           {"Beatrice", 8, "Beatrice.."},
           {"Žofia Čížková", 6, "Žofia .."},
           {"Genevie\u0300ve!", 8, "Genevie\u0300v.."},
           {"Zoe\u0301", 4, "Zoe\u0301"},
           {"🇫🇷🇩🇪 Ana", 2, "🇫🇷🇩🇪.."},
           {"", 0, ".."}}) {
    EXPECT_EQ(VonskGame3DPlayer::getFomattedPlayerName(name, count), shown) << name;
  }
}

}  // namespace
}  // namespace cardtable
