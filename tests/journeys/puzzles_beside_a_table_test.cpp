// A guest plays the first levels of World 1 while a card table, which no screen of the game opens,
// plays its whole road at the guest: the table hub and its model follow the table, and the puzzle
// game does not notice. The same play without the table is the measure: the same frames, the
// same messages on screen, the same progress.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <ctime>
#include <thread>

#include "card_table/table_commands.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "records/progress.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/message_box_controller.h"
#include "support/game/board.h"
#include "support/game/game_driver.h"
#include "support/game/walks.h"

namespace journeys {
namespace {

using hub::Hub;
using support::GameDriver;

constexpr int kLevels = 5;
// A frame that the driver runs in place while the game waits for its server can stand in for a
// frame that a routine waits for, so a level may end a frame or two sooner or later from one run
// to the next, with or without the table. The table brings more frames in place, since the game
// asks for the seated stranger's picture.
constexpr int kFramesOfJitter = 3;
constexpr char kStranger[] = "bob@game.example";

// What the player saw and kept of the five levels.
struct Play {
  // Timed frames from each level's board until its win overlay.
  std::vector<int> frames_a_level;
  int frames = 0;  // All timed frames from the world map until back on it.
  // Timed frames in which the game's clock moved less than the frame's length.
  int slowed_frames = 0;
  // Each message box as it opened.
  std::vector<std::string> messages;
  std::string progress;
};

// Counts the frames and watches the message box, for as long as it lives.
class Watch {
 public:
  Watch(GameDriver& game, Play& play) : play_(play) {
    subscriptions_ += game.StepEnded.Subscribe([this] { Look(); });
  }

  int frames = 0;

 private:
  void Look() {
    const engine::FrameTime& time = engine::Time();
    if (time.real_delta <= 0) return;  // A frame in place, while the game waits for its server.
    ++frames;
    if (time.delta < time.real_delta * 0.999f) ++play_.slowed_frames;
    const auto* canvas = shell::CommonCanvasManager::Find();
    const bool open = canvas && canvas->MessageBox().node().Active();
    if (open && !box_open_) play_.messages.push_back(canvas->MessageBox().Message->Text());
    box_open_ = open;
  }

  Play& play_;
  bool box_open_ = false;
  base::Subscriptions subscriptions_;
};

// A table that plays its whole road at the player, again and again, one push every few frames: a
// snapshot, two players sitting down, two turns, a winner, money, an invitation to another table
// and its withdrawal, and the table's end. A push goes out as a frame begins, and the game has it
// in hand once it has answered, so that frame works it off as a frame of the real game would. The
// table's state is read just before the next push.
class TableRoad {
 public:
  explicit TableRoad(GameDriver& game) : game_(game) {
    subscriptions_ += game.StepBegan.Subscribe([this] { Begin(); });
    subscriptions_ += game.StepEnded.Subscribe([this] { End(); });
  }

  void Finish() {
    running_ = false;
    if (std::exchange(recorded_, true)) return;
    Record();
  }

  // The table's state after each push of the road, by lap.
  std::vector<std::vector<std::string>> laps;
  int pushes = 0;
  int unanswered = 0;
  // The main thread's time in the slowest frame that worked a push off.
  std::chrono::nanoseconds slowest{0};

 private:
  static constexpr int kFramesAPush = 6;

  std::string Table(std::string_view node = "t1") const {
    return fmt::format("{}@{}", node, game_.server().TableDomain());
  }

  std::vector<std::pair<std::string, std::string>> Road() const {
    const std::string me = Me();
    const std::string seat =
        "<seat index='{}' event='join'><player>{}</player><name>{}</name><money>{}</money></seat>";
    return {
        {"zarbo:iq:tableinfo",
         "<maxplayers>5</maxplayers><potvalue>1000</potvalue><timeout>30000</timeout>"
         "<tablestate>waiting_bet</tablestate>"
         "<current index='3'><current_timeout>12000</current_timeout></current>"},
        {"zarbo:iq:updateseat", fmt::format(fmt::runtime(seat), 2, me, "Me", 500)},
        {"zarbo:iq:updateseat", fmt::format(fmt::runtime(seat), 4, kStranger, "Bob", 200)},
        {"zarbo:iq:broadcast:turn",
         fmt::format("<player>{}</player><playerindex>4</playerindex><timeout>20000</timeout>",
                     kStranger)},
        {"zarbo:iq:broadcast:turn",
         fmt::format("<player>{}</player><playerindex>2</playerindex><timeout>20000</timeout>",
                     me)},
        {"zarbo:iq:broadcast:winner",
         fmt::format("<seat><player>{}</player><index>2</index><winamount>300</winamount></seat>"
                     "<seat><player>{}</player><index>4</index></seat><timeout>5000</timeout>",
                     me, kStranger)},
        {"game:iq:broadcast:tablemoneyupdate",
         fmt::format("<player>{}</player><money>50</money>", me)},
        {"zarbo:iq:invitation",
         fmt::format("<sender>{}/a</sender><bootvalue>100</bootvalue>", kStranger)},
        {"zarbo:iq:invitation", "<destroy/>"},
        {"zarbo:iq:updateseat", "<kill>The table has closed</kill>"},
    };
  }

  static std::string Me() { return Hub().CurrentUser()->FriendJid()->BareJid().Str(); }

  void Begin() {
    if (!due_ || !running_ || !hub::MainApp::m_mainApp || !Hub().isUserLoggedIn) return;
    due_ = false;
    // What the push before did is all done by now, however many frames it took.
    if (!std::exchange(recorded_, true)) Record();
    Push();
    AwaitAnswer();
    pushed_ = true;
    recorded_ = false;
    frame_began_ = MainThreadTime();
  }

  void End() {
    if (std::exchange(pushed_, false)) {
      slowest = std::max(slowest, MainThreadTime() - frame_began_);
    }
    if (engine::Time().real_delta > 0 && ++frames_ % kFramesAPush == 0) due_ = true;
  }

  void Push() {
    const auto road = Road();
    const auto& [ns, children] = road[pushes % road.size()];
    const bool invitation = ns == "zarbo:iq:invitation";
    const std::string from = invitation ? Table("t5") : Table();
    last_ = game_.server().PushFromTable(
        fmt::format("<iq type='set' from='{}'><query xmlns='{}'>{}</query></iq>", from, ns,
                    children),
        Me());
    ++pushes;
  }

  static std::chrono::nanoseconds MainThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  }

  void AwaitAnswer() {
    if (!last_) return;
    constexpr auto kPatience = std::chrono::seconds(10);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (game_.server().AnswersToPush(*last_).empty()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ++unanswered;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    last_.reset();
  }

  void Record() {
    const std::size_t road = Road().size();
    if ((pushes - 1) % road == 0) laps.emplace_back();
    laps.back().push_back(fmt::format("{} invitations={}", card_table::TableCommands::StateLine(),
                                      Hub().getGamesList().size()));
  }

  GameDriver& game_;
  bool running_ = true;
  bool due_ = false;
  bool pushed_ = false;
  bool recorded_ = true;
  int frames_ = 0;
  std::chrono::nanoseconds frame_began_{0};
  std::optional<std::string> last_;
  base::Subscriptions subscriptions_;
};

// From the world map: the first five levels of World 1, each won, and back to the map.
Play PlayFiveLevels(GameDriver& game, const std::function<void()>& before_home = {}) {
  Play play;
  Watch watch(game, play);
  support::WalkToLevelMap(game, 0);
  support::WalkIntoLevel(game);
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    support::AwaitBoard(game);
    EXPECT_EQ(game.TextOf("LevelNumber"), fmt::format("Level :{}", level));
    const int board = watch.frames;
    support::WinLevel(game);
    play.frames_a_level.push_back(watch.frames - board);
    if (level < kLevels) game.Tap("Next");
  }
  if (before_home) before_home();
  support::WalkHome(game);
  game.RunFor(3s);
  play.frames = watch.frames;
  const auto& user = *Hub().CurrentUser();
  play.progress = fmt::format("{} level={} gems={} | {} gems, {} lives, level {}",
                              records::ProgressRecord(*user.Progress()), user.Level(), user.Money(),
                              game.TextOf("Gems"), game.TextOf("Lives"), game.TextOf("UserLevel"));
  return play;
}

TEST(Journey, AGuestPlaysFiveLevelsUnmovedByATablePlayingItsWholeRoadAtThem) {
  Play alone;
  {
    GameDriver game;
    alone = PlayFiveLevels(game);
  }
  GameDriver game;
  TableRoad table(game);
  const Play beside = PlayFiveLevels(game, [&] { table.Finish(); });

  ASSERT_EQ(beside.frames_a_level.size(), alone.frames_a_level.size());
  for (std::size_t level = 0; level < alone.frames_a_level.size(); ++level) {
    EXPECT_NEAR(beside.frames_a_level[level], alone.frames_a_level[level], kFramesOfJitter)
        << "level " << level + 1;
  }
  EXPECT_NEAR(beside.frames, alone.frames, kFramesOfJitter);
  EXPECT_EQ(beside.slowed_frames, alone.slowed_frames);
  EXPECT_EQ(beside.messages, alone.messages);
  // No frame that worked a push off came near the length of a frame; under the thread sanitizer,
  // which slows every step many times over, that says nothing of the game.
#ifndef __SANITIZE_THREAD__
  EXPECT_LT(table.slowest, std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::duration<double>(GameDriver::kFrame.count() / 2)));
#endif
  EXPECT_EQ(beside.progress, alone.progress);
  EXPECT_THAT(alone.progress, testing::HasSubstr("level 5"));

  // The table was followed all the way, every time round.
  EXPECT_EQ(table.unanswered, 0);
  const std::string t1 = "table t1@tables.game.example";
  const std::vector<std::string> road = {
      t1 + " state=7 seat=0 chips=0 pot=1000 turn=3 seats= invitations=0",
      t1 + " state=7 seat=2 chips=500 pot=1000 turn=3 seats=2 invitations=0",
      t1 + " state=7 seat=2 chips=500 pot=1000 turn=3 seats=2,4 invitations=0",
      t1 + " state=7 seat=2 chips=500 pot=1000 turn=4 seats=2,4 invitations=0",
      t1 + " state=6 seat=2 chips=500 pot=1000 turn=2 seats=2,4 invitations=0",
      t1 + " state=9 seat=2 chips=800 pot=700 turn=-1 seats=2,4 invitations=0",
      t1 + " state=9 seat=2 chips=850 pot=700 turn=-1 seats=2,4 invitations=0",
      t1 + " state=9 seat=2 chips=850 pot=700 turn=-1 seats=2,4 invitations=1",
      t1 + " state=9 seat=2 chips=850 pot=700 turn=-1 seats=2,4 invitations=0",
      "no table invitations=0",
  };
  ASSERT_GE(table.laps.size(), 3u);
  table.laps.pop_back();  // Cut short where the play ended.
  for (const auto& lap : table.laps) EXPECT_EQ(lap, road);
}

}  // namespace
}  // namespace journeys
