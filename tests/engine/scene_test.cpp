/*
 * Drives a stage in fixed steps of a sixtieth of a second and checks what scene code may rely on:
 * callback order, node lifetime, routines, delayed calls, scene loads, picking and input.
 * Components append to one shared string as their callbacks run, and a test compares that string
 * with the order it expects. Reading the string also empties it, so each comparison covers only
 * what happened since the last one. Setup that would add unwanted entries is followed by a
 * discarded read.
 */
#include "engine/scene/picking.h"
#include "engine/scene/singleton.h"
#include "stage_fixture.h"
#include "support/log_watch.h"

namespace engine {
namespace {

using Scene = StageFixture;

// Only TakeStory empties this, so entries outlast a test unless something takes them.
std::string story;

std::string TakeStory() { return std::exchange(story, {}); }

struct Teller : Component {
  explicit Teller(std::string name) : name(std::move(name)) {}

  void Tell(const char* what) { story += name + what + " "; }
  void OnCreate() override { Tell(".create"); }
  void OnEnable() override {
    Tell(".enable");
    // The signal has to be set before the component is enabled; the activation test adds to an
    // inactive node for that reason.
    if (news) Listen(*news, &Teller::OnNews);
  }
  void OnStart() override { Tell(".start"); }
  void OnUpdate() override {
    Tell(".update");
    if (on_update) on_update();
  }
  void OnDisable() override { Tell(".disable"); }
  void OnDestroy() override { Tell(".destroy"); }
  void OnNews(int) { Tell(".news"); }

  Routine Inner() {
    co_await Wait(0.5s);
    Tell(".inner");
  }

  // Stopping does not unwind the running body: it goes on to the next co_await and is never
  // resumed from there.
  Routine StopsItself() {
    Tell(".begun");
    co_await Inner();
    StopAllRoutines();
    Tell(".after_stop");
    co_await NextFrame();
    Tell(".never");
  }

  Routine Fails() {
    co_await Inner();
    // Using an empty handle throws, and only after Inner has told its part.
    Handle<Node>()->SetActive(true);
  }

  std::string name;
  std::function<void()> on_update;
  base::Signal<int>* news = nullptr;
};

// Disabled, so that no start or update entries mix with those of routines and delayed calls, which
// still run.
Teller& QuietTeller() {
  auto& teller = SceneRoot().AddChild().Add<Teller>("a");
  teller.SetEnabled(false);
  TakeStory();
  return teller;
}

TEST_F(Scene, ActivationCreatesAllThenEnablesAllAndEveryStartPrecedesTheUpdates) {
  base::Signal<int> news;
  Node& node = SceneRoot().AddInactiveChild();
  node.Add<Teller>("a").news = &news;
  node.AddChild().Add<Teller>("b");
  TakeStory();

  node.SetActive(true);
  EXPECT_EQ(TakeStory(), "a.create b.create a.enable b.enable ");
  Frame();
  news.Raise(1);
  EXPECT_EQ(TakeStory(), "a.start b.start a.update b.update a.news ");
  node.SetActive(false);
  news.Raise(2);
  Frame();
  EXPECT_EQ(TakeStory(), "a.disable b.disable ");
}

TEST_F(Scene, ANodeDestroyedInItsOwnCallbackLastsToTheEndOfTheFrame) {
  const Handle<Teller> teller = SceneRoot().AddChild("Doomed").Add<Teller>("a");
  teller->on_update = [&] {
    teller->node().Destroy();
    // Destroy has already been called here, yet the node's name can still be read.
    story += teller->node().name + " ";
  };
  TakeStory();
  Frame();
  EXPECT_EQ(TakeStory(), "a.start a.update Doomed a.disable a.destroy ");
  EXPECT_FALSE(teller);
  EXPECT_THROW(teller->Tell(""), std::logic_error);
}

TEST_F(Scene, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  Teller& teller = QuietTeller();
  const RoutineSlot slot = teller.StartRoutine(teller.StopsItself());
  // 29 frames, one short of Inner's half second.
  RunFor(0.5s - 1s / 60.f);
  EXPECT_EQ(TakeStory(), "a.begun ");
  RunFor(1s);
  EXPECT_EQ(TakeStory(), "a.inner a.after_stop ");
  EXPECT_FALSE(slot.Running());
}

TEST_F(Scene, DeactivationEndsRoutinesButNotDelayedCallsAndTimeScaleZeroHoldsBoth) {
  Teller& teller = QuietTeller();
  teller.StartRoutine(teller.Inner());
  teller.InvokeRepeating("tick", 0.5s, 1s, [&] { teller.Tell(".tick"); });
  SetTimeScale(0);
  RunFor(2s);
  EXPECT_EQ(TakeStory(), "");

  SetTimeScale(1);
  teller.node().SetActive(false);
  RunFor(2s);
  teller.node().SetActive(true);
  teller.CancelInvoke("tick");
  RunFor(2s);
  EXPECT_EQ(TakeStory(), "a.tick a.tick ");
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnRoutine) {
  const support::ExpectedExceptions log;
  Teller& teller = QuietTeller();
  teller.StartRoutine(teller.Fails());
  teller.StartRoutine(teller.Inner());
  RunFor(1s);
  // One entry comes from the Inner that Fails awaits before throwing, the other from the routine
  // that must survive it.
  EXPECT_EQ(TakeStory(), "a.inner a.inner ");
  EXPECT_EQ(log.Exceptions().size(), 1u);
}

struct Keeper : Singleton<Keeper> {
  void OnCreate() override { KeepAcrossScenes(node()); }
  void OnStart() override { story += "keeper.start "; }
};

TEST_F(Scene, AReloadBuildsTheSceneAnewAndKeepsTheFirstSingleton) {
  Scenes().Add({"Menu", [](Node& root) {
                  root.AddChild("Keeper").Add<Keeper>();
                  root.AddChild("Passing");
                }});
  TakeStory();
  const auto loading = Scenes().Load("Menu");
  EXPECT_FALSE(loading.Done());
  Frame();
  EXPECT_TRUE(loading.Done());
  const Handle<Keeper> keeper = Keeper::Instance();
  const Handle<Node> passing = FindByName("Passing");

  Scenes().FadeTo("Menu");
  // 18 frames, still fading; the 9 after them see the fade end.
  RunFor(0.3s);
  EXPECT_TRUE(Scenes().IsFading());
  RunFor(0.15s);
  EXPECT_FALSE(Scenes().IsFading());
  EXPECT_FALSE(passing);
  // The second load runs the builder again, yet only the first Keeper remains, and it starts only
  // once.
  EXPECT_EQ(FindComponents<Keeper>(), std::vector{keeper.get()});
  EXPECT_EQ(TakeStory(), "keeper.start ");
}

TEST_F(Scene, ACameraFacingPlusXHasMinusZToItsRightAndPicksTheCubeAtAPixel) {
  Node& eye = SceneRoot().AddChild().SetLocalPosition({-6, 12, 3});
  auto& camera = eye.SetLocalRotation(Euler(55, 90, 0)).Add<Camera>();
  for (int i = 0; i < 49; ++i) {
    // Integer division makes a 7 by 7 grid: cube 36 stands at x = 36 / 7 = 5, z = 36 % 7 = 1,
    // where the pick below aims.
    SceneRoot().AddChild(std::to_string(i)).SetLocalPosition({i / 7, 0, i % 7}).Add<BoxCollider>();
  }
  for (const bool orthographic : {true, false}) {
    for (const Vec2 size : {Vec2(854, 480), Vec2(3840, 2160)}) {
      camera.orthographic = orthographic;
      stage.screen_size = size;
      EXPECT_GT(camera.WorldToScreen({4, 0, 3}).y, camera.WorldToScreen({3, 0, 3}).y);
      EXPECT_GT(camera.WorldToScreen({3, 0, 2}).x, camera.WorldToScreen({3, 0, 3}).x);
      const auto hit = Pick(camera, camera.WorldToScreen({5, 0.5f, 1}));
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->node->name, "36");
    }
  }
}

TEST_F(Scene, AQuickTapIsSpreadOverTwoFramesAndOneTakerGetsTheBackKey) {
  using Kind = platform::InputEvent::Kind;
  // All three arrive before one frame, yet press and release must show in separate frames, or a
  // quick tap would be missed.
  for (const Kind kind : {Kind::kPointerDown, Kind::kPointerUp, Kind::kBack}) Input().Feed({kind});
  Frame();
  EXPECT_TRUE(Input().PointerPressed() && Input().PointerHeld());
  Frame();
  EXPECT_TRUE(Input().PointerReleased());
  Frame();
  EXPECT_TRUE(Input().TakeBackKey());
  EXPECT_FALSE(Input().TakeBackKey());
}

}  // namespace
}  // namespace engine
