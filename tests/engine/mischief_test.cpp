// Components that do something rash to the scene from every kind of callback. Under the sanitizers
// this finds whatever the engine touches after it is gone.
#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/pool.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// What the imps of one stage have in common.
struct Gang {
  std::vector<Handle<Component>> members;
  Handle<Node> home;
  // A shared budget for the whole gang. A prank can set off callbacks that prank again, so this is
  // what ends the recursion.
  int pranks_left = 0;
  int alive = 0;  // Created, and not yet destroyed.
};

class Imp : public Component {
 public:
  explicit Imp(Gang& gang) : gang_(gang) {}

  static Template Pattern(Gang& gang) {
    return {"Imp", [&gang](Node& node) {
              Imp& imp = node.Add<Imp>(gang);
              node.Add<ui::Button>().OnClick(imp, &Imp::Prank);
              gang.members.emplace_back(imp);
            }};
  }

 private:
  void OnCreate() override {
    ++gang_.alive;
    Prank();
  }
  void OnEnable() override {
    // The exchange sets the flag and yields its old value, so a second enable without a disable in
    // between fails here.
    EXPECT_FALSE(std::exchange(enabled_, true));
    Prank();
  }
  void OnStart() override {
    EXPECT_FALSE(std::exchange(started_, true));
    Prank();
  }
  void OnUpdate() override {
    EXPECT_TRUE(started_ && enabled_ && node().Active());
    Prank();
  }
  void OnDisable() override {
    EXPECT_TRUE(std::exchange(enabled_, false));
    Prank();
  }
  void OnDestroy() override {
    // An enabled imp must get OnDisable before it is destroyed.
    EXPECT_FALSE(enabled_);
    --gang_.alive;
    Prank();
  }
  void OnQuit() override { Prank(); }

  Routine Pester() {
    // Owns nothing: its deleter is Prank, which runs when the coroutine frame goes, whether the
    // loop has finished or the routine was stopped halfway.
    const std::shared_ptr<Imp> on_the_way_out(this, std::mem_fn(&Imp::Prank));
    for (int i = 0; i < 3; ++i) {
      Prank();
      co_await NextFrame();
    }
  }

  Imp& Anyone() {
    std::erase_if(gang_.members, [](const auto& member) { return !member; });
    // The upper bound is exclusive. With three members this gives -1 to 2, and -1 stands for this
    // imp, so an empty list works too.
    const int index = base::RandomInt(-1, std::ssize(gang_.members));
    return index < 0 ? *this : static_cast<Imp&>(*gang_.members[index]);
  }

  void Prank() {
    // One call in three does nothing, even with budget left.
    if (gang_.pranks_left <= 0 || base::RandomInt(0, 3) == 0) return;
    --gang_.pranks_left;
    Imp& victim = Anyone();
    Node& target = victim.node();
    Node& home = gang_.home ? *gang_.home : KeptRoot();
    // Holds a handle, not a reference, because the victim may be gone by the time a delayed call
    // or tween runs this.
    const auto again = [imp = Handle(victim)] {
      if (imp) imp->Prank();
    };
    const std::function<void()> pranks[] = {
        [&] { target.Instantiate(Pattern(gang_)); },
        [&] { Pool::Shared().Take(Pattern(gang_), home); },
        [&] { Pool::Shared().Give(target); },
        [&] { target.Destroy(base::RandomInt(0, 2) * 0.05s); },
        [&] { target.SetActive(!target.ActiveSelf()); },
        [&] { target.MoveToLast(); },
        [&] {
          // A node can't be moved below its own descendant.
          if (!node().IsWithin(target)) target.SetParent(node(), Keep::kWorld);
        },
        [&] { target.SetParent(home); },
        [&] { victim.SetEnabled(!victim.Enabled()); },
        [&] { victim.Remove(); },
        [&] { victim.StartRoutine(victim.Pester()); },
        [&] { victim.StopAllRoutines(); },
        [&] { victim.Invoke("prank", 0s, again); },
        [&] { motion::ScaleTo(target, Vec3(base::RandomInt(0, 2)), 0.05s, {.on_done = again}); },
        [&] { ui::NodeAt(ui::kDesignSize / 2.f); },
    };
    // Keep this last: the prank may destroy this imp, so no member may be used afterwards.
    pranks[base::RandomInt(0, std::ssize(pranks))]();
  }

  Gang& gang_;
  bool enabled_ = false;
  bool started_ = false;
};

void PlayOneStage(Gang& gang) {
  constexpr int kRounds = 12;
  using Kind = platform::InputEvent::Kind;
  // Tops the budget up to 60 rather than adding to it. Needs a live home, so a scene must have
  // loaded first.
  const auto wake = [&gang] {
    gang.pranks_left = 60;
    for (int i = 0; i < 3; ++i) gang.home->Instantiate(Imp::Pattern(gang));
  };

  Stage stage;
  Scenes().Add({"Den", [&](Node& root) { gang.home = root.AddChild().Add<ui::Canvas>().node(); }});
  for (int round = 0; round < kRounds; ++round) {
    // Loads in rounds 0, 4 and 8, the later two over a scene full of imps.
    if (round % 4 == 0) Scenes().LoadFirst();
    for (const Kind kind : {Kind::kPointerMove, Kind::kPointerDown, Kind::kPointerUp}) {
      Input().Feed({kind, 100, 100});
      stage.Step(1s / 60.f);
      if (base::RandomInt(0, 2) == 0) wake();
    }
  }
  // Gives the imps a fresh budget for the callbacks that run while the stage is torn down on
  // return.
  wake();
}

TEST(Mischief, EveryComponentLivesItsLifeInOrderWhateverTheCallbacksDo) {
  // Stops at the first failing seed, which the trace names, so that the run can be repeated.
  for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    base::SeedRandom(seed);
    Gang gang;
    PlayOneStage(gang);
    // The stage is gone by now, so imps left in the pool or under the kept root must have been
    // destroyed too.
    EXPECT_EQ(gang.alive, 0);
  }
}

}  // namespace
}  // namespace engine
