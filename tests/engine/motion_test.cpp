/*
 * Runs tweens, shakes, pooled nodes, animation clips and a falling body on a simulated clock, then
 * checks where the nodes end up. Each test changes the node that the fixture adds under the scene
 * root, or children of it, and steps time with RunFor. Many checks come after a motion's full
 * length, so that one which should have been replaced or dropped would show in the final pose.
 */
#include "engine/motion/animator.h"
#include "engine/motion/body.h"
#include "engine/motion/tween.h"
#include "engine/scene/pool.h"
#include "stage_fixture.h"

namespace motion {
namespace {

using engine::Node;
using engine::Vec3;

class Motion : public StageFixture {
 protected:
  Node& node = engine::SceneRoot().AddChild();
};

TEST_F(Motion, TheNewerTweenOfAKindWinsAndOtherKindsGoOn) {
  MoveTo(node, {10, 0, 0}, 1s);
  ScaleTo(node, Vec3(2), 1s);
  RunFor(0.5s);
  EXPECT_NEAR(node.Position().x, 5, 0.01);
  // Starts from x = 5 with half of the first move left; were that one still running, it would pull
  // x on to 10.
  MoveTo(node, {0, 0, 3}, 0.25s);
  RunFor(1s);
  EXPECT_EQ(node.Position(), Vec3(0, 0, 3));
  EXPECT_EQ(node.Scale(), Vec3(2));
}

TEST_F(Motion, OverlappingShakesAndPunchesEndAtRest) {
  node.SetLocalPosition({1, 2, 3});
  for (int i = 0; i < 2; ++i) {
    // The second round starts 0.1 s into the first 0.2 s shake, so the node is off its rest
    // position when the new shake begins.
    ShakePosition(node, Vec3(0.1f), 0.2s);
    PunchScale(node, Vec3(0.25f), 1s);
    RunFor(0.1s);
    EXPECT_NE(node.Position(), Vec3(1, 2, 3));
  }
  RunFor(1s);
  EXPECT_EQ(node.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(node.Scale(), Vec3(1));
}

TEST_F(Motion, AShakeHoldsStillAtTimeScaleZero) {
  ShakePosition(node, Vec3(0.1f), 0.2s);
  RunFor(0.1s);
  const Vec3 caught = node.Position();
  engine::SetTimeScale(0);
  RunFor(1s);
  EXPECT_EQ(node.Position(), caught);
}

TEST_F(Motion, ACopyThatGivesItselfBackWhenDisabledIsHandedOutOnlyOnce) {
  struct Homing : engine::Component {
    // Runs inside the outer Give, so the same node is given twice.
    void OnDisable() override { engine::Pool::Shared().Give(node()); }
  };
  auto& pool = engine::Pool::Shared();
  pool.Give(pool.Take({"Spark", [](Node& spark) { spark.Add<Homing>(); }}, node));
  EXPECT_NE(&pool.Take("Spark", node), &pool.Take("Spark", node));
}

TEST_F(Motion, ThePoolHandsOutASpareAtFullSizeWithNoTween) {
  auto& pool = engine::Pool::Shared();
  Node& cube = pool.Take({"Cube 1", [](Node&) {}}, node);
  // The later Take still asks for "Cube 1", so a spare must not be found by its node's current
  // name.
  cube.name = "Cube33g";
  ScaleTo(cube, Vec3(0), 1s);
  RunFor(0.5s);
  pool.Give(cube);
  pool.Give(cube);

  EXPECT_EQ(&pool.Take("Cube 1", node), &cube);
  EXPECT_NE(&pool.Take("Cube 1", node), &cube);
  // Outlasts the 0.5 s that the shrinking tween had left.
  RunFor(1s);
  EXPECT_EQ(cube.Scale(), Vec3(1));
}

TEST_F(Motion, ACrossFadeBlendsAndAOnceClipHoldsItsEndUntilStopped) {
  auto& animator = node.Add<Animator>();
  Node& arm = node.AddChild().SetLocalPosition({0, 1, 0});
  animator.AddClip("wave", 1s, Wrap::kLoop).Move(arm, Keys({{0, {.shift = {2, 0, 0}}}}));
  animator.AddClip("reach", 2s).Move(arm, Keys({{0, {}}, {1, {.shift = {0, 4, 0}}}}));
  animator.Play("wave");
  RunFor(3s);
  EXPECT_TRUE(animator.IsPlaying("wave"));

  animator.SetSpeed("reach", 2);
  animator.CrossFade("reach", 0.2s);
  RunFor(0.1s);
  // Halfway through the fade: half of wave's shift of 2, and none from reach.
  EXPECT_NEAR(arm.Position().x, 1, 0.01);
  RunFor(1s);
  EXPECT_FALSE(animator.IsPlaying());
  // The shift adds to the arm's own position: 1 + 4 = 5.
  EXPECT_EQ(arm.Position(), Vec3(0, 5, 0));
  animator.Stop();
  EXPECT_EQ(arm.Position(), Vec3(0, 1, 0));
}

TEST_F(Motion, ABodyThatWasKinematicFallsFromRestAgain) {
  auto& body = node.Add<Body>();
  body.SetKinematic(false);
  body.AddImpulse({100, 100, 0});
  body.SetKinematic(true);
  body.SetKinematic(false);
  RunFor(1s);
  EXPECT_EQ(node.Position().x, 0);
  // Half of 9.8 times 1 s squared, with room for the error of stepping.
  EXPECT_NEAR(node.Position().y, -4.9, 0.15);
}

}  // namespace
}  // namespace motion
