#include "engine/render/frame/change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame/fringe.h"
#include "engine/render/frame/reach.h"

namespace render {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kSize{320, 180};

// A square 20 pixels wide, whose middle stands at `place` on the picture.
DrawCall Square(Vec2 place, Material material = Unlit()) {
  return {.mesh = QuadMesh(),
          .model = glm::scale(glm::translate(engine::Mat4(1), Vec3(place, 0)), Vec3(20, 20, 1)),
          .material = std::move(material)};
}

// One flat pass, in pixels, with those squares.
Frame Picture(std::vector<DrawCall> calls) {
  Frame frame{.size = kSize};
  frame.passes.push_back({.view_projection = glm::ortho(0.f, kSize.x, 0.f, kSize.y, -1.f, 1.f),
                          .calls = std::move(calls)});
  return frame;
}

bool Holds(const Rect& area, Vec2 place) { return area.Contains(place); }

TEST(FrameChange, TellsWhatPartOfThePictureDiffers) {
  const Frame before = Picture({Square({50, 50}), Square({250, 120})});

  EXPECT_TRUE(CompareFrames(before, before).None());

  // One square moves; the other stays out of the part.
  Change moved = CompareFrames(before, Picture({Square({56, 50}), Square({250, 120})}));
  EXPECT_FALSE(moved.whole);
  EXPECT_NEAR(moved.farthest_travel, 6, 1e-3);
  EXPECT_TRUE(Holds(moved.area, {41, 41}) && Holds(moved.area, {65, 59}));
  EXPECT_FALSE(Holds(moved.area, {250, 120}));

  // A change of colour is a change of that square's pixels only, and moves nothing.
  Change tinted =
      CompareFrames(before, Picture({Square({50, 50}), Square({250, 120}, Unlit(engine::kBlack))}));
  EXPECT_EQ(tinted.farthest_travel, 0);
  EXPECT_TRUE(Holds(tinted.area, {250, 120}));
  EXPECT_FALSE(Holds(tinted.area, {50, 50}));

  // Two that trade places in the order of drawing may now cover each other differently.
  Change swapped = CompareFrames(before, Picture({Square({250, 120}), Square({50, 50})}));
  EXPECT_TRUE(Holds(swapped.area, {50, 50}) && Holds(swapped.area, {250, 120}));

  // Something that goes leaves its pixels to what lies beneath.
  EXPECT_TRUE(Holds(CompareFrames(before, Picture({Square({50, 50})})).area, {250, 120}));
}

// Changes far apart are drawn as parts of their own, and those close together as one.
TEST(FrameChange, SplitsTheAreaWhereThatSparesPixels) {
  const Change apart = CompareFrames(Picture({Square({20, 20}), Square({300, 160})}),
                                     Picture({Square({24, 20}), Square({296, 160})}));
  ASSERT_EQ(apart.parts.size(), 2u);
  const auto held = [](const Change& change, Vec2 place) {
    return std::ranges::any_of(change.parts, [&](const Rect& part) { return Holds(part, place); });
  };
  for (const Vec2 place : {Vec2(11, 11), Vec2(33, 29), Vec2(287, 151), Vec2(309, 169)}) {
    EXPECT_TRUE(held(apart, place));
  }
  EXPECT_FALSE(held(apart, {160, 90}));
  EXPECT_TRUE(Holds(apart.area, {160, 90}));
  EXPECT_LT(apart.PartsSize(), 2000);

  const Change close = CompareFrames(Picture({Square({50, 50}), Square({75, 50})}),
                                     Picture({Square({52, 50}), Square({77, 50})}));
  ASSERT_EQ(close.parts.size(), 1u);
  EXPECT_EQ(close.parts[0], close.area);
}

// Two triangles of the frame's own, the second at `second`, drawn by one call.
Frame Triangles(Vec2 second, bool ambient) {
  Frame frame = Picture({{.end_index = 6, .ambient = ambient}});
  for (const Vec2 corner : {Vec2(10, 10), Vec2(30, 10), Vec2(10, 30)}) {
    frame.geometry.vertices.push_back({.position = Vec3(corner, 0)});
  }
  for (const Vec2 corner : {Vec2(0, 0), Vec2(20, 0), Vec2(0, 20)}) {
    frame.geometry.vertices.push_back({.position = Vec3(second + corner, 0)});
  }
  frame.geometry.AddTriangle(0, 1, 2);
  frame.geometry.AddTriangle(3, 4, 5);
  return frame;
}

// Of a call's triangles, only those that changed count; particles, which come and go in any
// order, change their part of the picture but are never motion to follow.
TEST(FrameChange, OnlyTheTrianglesThatChangeCount) {
  for (const bool ambient : {false, true}) {
    const Change change =
        CompareFrames(Triangles({200, 100}, ambient), Triangles({250, 100}, ambient));
    EXPECT_EQ(change.farthest_travel, ambient ? 0 : 50);
    EXPECT_TRUE(Holds(change.area, {205, 105}) && Holds(change.area, {255, 105}));
    EXPECT_FALSE(Holds(change.area, {15, 15}));
  }
}

// Small triangles of one call, each standing at one of the places.
Frame Flakes(std::initializer_list<Vec2> places, bool ambient = true) {
  Frame frame = Picture({{.ambient = ambient}});
  for (const Vec2 place : places) {
    const std::uint32_t first = frame.geometry.NextIndex();
    for (const Vec2 corner : {Vec2(-3, -3), Vec2(3, -3), Vec2(0, 3)}) {
      frame.geometry.vertices.push_back({.position = Vec3(place + corner, 0)});
    }
    frame.geometry.AddTriangle(first, first + 1, first + 2);
  }
  frame.passes[0].calls[0].end_index = frame.geometry.indices.size();
  return frame;
}

bool InAPart(const Change& change, Vec2 place) {
  return std::ranges::any_of(change.parts, [&](const Rect& part) { return Holds(part, place); });
}

// A flake in one corner melts as another is born in the opposite one: each of the others is then
// compared with the one after it, in another corner. Only the places where they were and are
// change, and none of what lies between them.
TEST(FrameChange, AFlakeThatMeltsAsAnotherIsBornChangesOnlyWhereFlakesAre) {
  const Change change = CompareFrames(Flakes({{20, 20}, {300, 20}, {300, 160}}),
                                      Flakes({{300, 20}, {300, 160}, {20, 160}}), 0, true);
  for (const Vec2 flake : {Vec2(20, 20), Vec2(300, 20), Vec2(300, 160), Vec2(20, 160)}) {
    EXPECT_TRUE(InAPart(change, flake)) << flake.x << "," << flake.y;
  }
  for (const Vec2 between : {Vec2(160, 20), Vec2(300, 90), Vec2(160, 160), Vec2(160, 90)}) {
    EXPECT_FALSE(InAPart(change, between)) << between.x << "," << between.y;
  }
}

// In a frame that holds back slow change, only what moves briskly is drawn, and what comes or
// goes. Snow in which a flake was born, and a square that creeps, are shown as they were, and
// drawn as they are in the next frame.
TEST(FrameChange, AFrameThatHoldsBackDrawsOnlyWhatMovesBriskly) {
  const auto scene = [](float brisk, float creeping, bool born, bool with_new) {
    Frame frame =
        born ? Flakes({{100, 150}, {200, 150}, {150, 160}}) : Flakes({{100, 150}, {200, 150}});
    std::vector<DrawCall>& calls = frame.passes[0].calls;
    calls.push_back(Square({brisk, 40}));
    calls.push_back(Square({creeping, 100}, Unlit(engine::kBlack)));
    if (with_new) calls.push_back(Square({250, 40}, Unlit(engine::kWhite)));
    return frame;
  };
  const Frame before = scene(40, 160, false, false);
  const Frame now = scene(46, 161.5f, true, true);
  const Change held = CompareFrames(before, now, 0, false, -1, Pacer::kBriskStep);
  EXPECT_EQ(held.lagging.size(), 2u);
  EXPECT_TRUE(InAPart(held, {46, 40}) && InAPart(held, {250, 40}));
  for (const Vec2 slow : {Vec2(161, 100), Vec2(150, 160), Vec2(100, 150)}) {
    EXPECT_FALSE(Holds(held.area, slow)) << slow.x << "," << slow.y;
  }

  // As the window then shows it: snow of two flakes, the square where it stood.
  const Frame shown = Overlaid(before, now, held);
  const DrawCall& snow = shown.passes[0].calls[0];
  EXPECT_EQ(snow.end_index - snow.first_index, 6u);
  EXPECT_EQ(shown.passes[0].calls[2].model, before.passes[0].calls[2].model);
  // Against the window before it, only the brisk square and the new one differ.
  const Change since = CompareFrames(before, shown);
  EXPECT_FALSE(Holds(since.area, {150, 160}) || Holds(since.area, {161, 100}));
  const Change next = CompareFrames(shown, now);
  EXPECT_TRUE(Holds(next.area, {150, 160}) && Holds(next.area, {161, 100}));
  EXPECT_FALSE(Holds(next.area, {46, 40}));
}

constexpr Vec2 kLarge{1280, 720};

// A large picture of one ambient call, with the triangles of `corners` about each of `count`
// places, all moved down by `fall` pixels.
Frame Scattered(int count, const std::function<Vec2(int)>& place, std::span<const Vec2> corners,
                float fall) {
  Frame frame{.size = kLarge};
  frame.passes.push_back({.view_projection = glm::ortho(0.f, kLarge.x, 0.f, kLarge.y, -1.f, 1.f),
                          .calls = {{.ambient = true}}});
  for (int i = 0; i < count; ++i) {
    for (std::size_t first = 0; first + 3 <= corners.size(); first += 3) {
      const std::uint32_t index = frame.geometry.NextIndex();
      for (const Vec2 corner : corners.subspan(first, 3)) {
        frame.geometry.vertices.push_back({.position = Vec3(place(i) - Vec2(0, fall) + corner, 0)});
      }
      frame.geometry.AddTriangle(index, index + 1, index + 2);
    }
  }
  frame.passes[0].calls[0].end_index = frame.geometry.indices.size();
  return frame;
}

// Petals in five drifts across a large picture, each a small triangle of one call, that fall by
// two pixels.
TEST(FrameChange, PetalsAcrossThePictureAreDrawnInAFewSmallParts) {
  const auto petal = [](int i) {
    constexpr std::array kDrifts{Vec2(40, 40), Vec2(1100, 40), Vec2(580, 300), Vec2(40, 560),
                                 Vec2(1100, 560)};
    return kDrifts[i % 5] + Vec2((i * 37) % 120, (i * 53) % 120);
  };
  constexpr std::array kPetal{Vec2(0, 0), Vec2(4, 0), Vec2(0, 4)};
  const auto petals = [&](float fall) { return Scattered(250, petal, kPetal, fall); };
  const Change change = CompareFrames(petals(0), petals(2), 0, /*fine=*/true);
  EXPECT_LE(change.parts.size(), 32u);
  EXPECT_LT(change.PartsSize(), 0.15f * kLarge.x * kLarge.y);
  for (int i = 0; i < 250; ++i) {
    EXPECT_TRUE(std::ranges::any_of(change.parts, [&](const Rect& part) {
      return Holds(part, petal(i) + Vec2(1, 1)) && Holds(part, petal(i) + Vec2(1, -1));
    })) << i;
  }
  // Motion followed in every frame leaves the main thread less time for parts.
  EXPECT_LE(CompareFrames(petals(0), petals(2)).parts.size(), 6u);
}

// Snow all over a large picture, a hundred and forty flakes of three small triangles each, of
// which every one falls by a pixel. A part is drawn about each few flakes, not about every few
// hundred pixels of sky, and all of them cover less than a fifth of the picture.
TEST(FrameChange, SnowAllOverThePictureIsDrawnInSmallParts) {
  const auto flake = [](int i) {
    return Vec2(45 + 90 * (i % 14) + (i * 37) % 50, 30 + 70 * (i / 14) + (i * 53) % 40);
  };
  std::vector<Vec2> arms;
  for (const float turn : {0.f, 2.1f, 4.2f}) {
    const Vec2 arm(3 * std::cos(turn), 3 * std::sin(turn));
    arms.insert(arms.end(), {-arm, arm, Vec2(-arm.y, arm.x) * 0.3f});
  }
  const Change change = CompareFrames(Scattered(140, flake, arms, 0),
                                      Scattered(140, flake, arms, 1), 0, /*fine=*/true);
  EXPECT_LE(change.parts.size(), 128u);
  EXPECT_LT(change.PartsSize(), 0.2f * kLarge.x * kLarge.y);
  for (int i = 0; i < 140; ++i) {
    EXPECT_TRUE(std::ranges::any_of(change.parts, [&](const Rect& part) {
      return Holds(part, flake(i) + Vec2(2, 2)) && Holds(part, flake(i) - Vec2(2, 3));
    })) << i;
  }
}

// One mesh of two clusters far apart: as it moves, what lies between them is left alone.
TEST(FrameChange, AMeshThatMovesChangesOnlyThePixelsAboutItsParts) {
  Geometry clusters;
  for (int i = 0; i < 2 * 96; ++i) {
    const Vec2 at(i < 96 ? 20 : 280, 40 + i % 96);
    const std::uint32_t first = clusters.NextIndex();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(10, 0), Vec2(0, 1)}) {
      clusters.vertices.push_back({.position = Vec3(at + corner, 0)});
    }
    clusters.AddTriangle(first, first + 1, first + 2);
  }
  const auto mesh = std::make_shared<const Mesh>(std::move(clusters));
  ASSERT_EQ(mesh->Parts().size(), 2u);
  const auto placed = [&](float x) {
    return Picture({{.mesh = mesh, .model = glm::translate(engine::Mat4(1), Vec3(x, 0, 0))}});
  };
  const Change change = CompareFrames(placed(0), placed(3));
  EXPECT_TRUE(Holds(change.area, {160, 90}));
  ASSERT_EQ(change.parts.size(), 2u);
  EXPECT_LT(change.PartsSize(), 2 * 20 * 100);
}

// A wheel of four thin sails about a hub, each a run of triangles from the hub outwards.
MeshPtr Sails() {
  Geometry sails;
  for (int sail = 0; sail < 4; ++sail) {
    const Vec2 along(std::cos(sail * 1.5708f + 0.6f), std::sin(sail * 1.5708f + 0.6f));
    const Vec2 across = Vec2(-along.y, along.x) * 3.f;
    for (int step = 0; step < 6; ++step) {
      const std::uint32_t first = sails.NextIndex();
      for (const Vec2 corner :
           {along * (10.f * step) - across, along * (10.f * step) + across,
            along * (10.f * step + 10) + across, along * (10.f * step + 10) - across}) {
        sails.vertices.push_back({.position = Vec3(corner, 0)});
      }
      sails.AddQuad(first, first + 1, first + 2, first + 3);
    }
  }
  return std::make_shared<const Mesh>(std::move(sails));
}

// Runs of a mesh's triangles keep their order, and end where the next lies apart or would make the
// run reach across much of the mesh, as well as when it is full.
TEST(FrameChange, AMeshIsCutIntoRunsThatFollowItsShape) {
  const auto triangles = [](int count, Vec2 at) {
    Geometry geometry;
    for (int i = 0; i < count; ++i) {
      const std::uint32_t first = geometry.NextIndex();
      for (const Vec2 corner : {Vec2(0, i), Vec2(4, i), Vec2(0, i + 1)}) {
        geometry.vertices.push_back({.position = Vec3(at + corner, 0)});
      }
      geometry.AddTriangle(first, first + 1, first + 2);
    }
    return geometry;
  };
  const auto joined = [](Geometry a, const Geometry& b) {
    const std::uint32_t shift = a.NextIndex();
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (const std::uint32_t index : b.indices) a.indices.push_back(index + shift);
    return a;
  };
  struct Case {
    const char* what;
    MeshPtr mesh;
    std::vector<std::size_t> starts;  // Of each run, and the end of the last.
  };
  const Case cases[] = {
      {"a pair of small clusters far apart",
       std::make_shared<const Mesh>(joined(triangles(5, {0, 0}), triangles(5, {200, 0}))),
       {0, 15, 30}},
      {"a long column of touching triangles, full runs",
       std::make_shared<const Mesh>(triangles(200, {0, 0})),
       {0, Mesh::kIndicesPerPart, 2 * Mesh::kIndicesPerPart, 600}},
      // Only a large mesh is cut where a run would reach across much of it.
      {"four small sails about a hub", Sails(), {0, 144}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const Mesh& mesh = *test.mesh;
    ASSERT_EQ(mesh.Parts().size() + 1, test.starts.size());
    EXPECT_EQ(mesh.PartStarts(), test.starts);
  }
}

// A large turned shape is made ring by ring. A small part of the picture at the rim is sent only
// the runs of each ring that reach into it, not all of every ring.
TEST(FrameChange, ASmallPartIsSentOnlyTheRunsOfRingsThatReachIntoIt) {
  Geometry rings;
  constexpr int kSteps = Mesh::kIndicesPerPart / 6;  // A ring would be one run.
  for (int ring = 0; ring < 5; ++ring) {
    for (int step = 0; step < kSteps; ++step) {
      const std::uint32_t first = rings.NextIndex();
      for (const int at : {step, step + 1}) {
        const Vec2 out(std::cos(at * 6.2832f / kSteps), std::sin(at * 6.2832f / kSteps));
        rings.vertices.push_back({.position = Vec3(Vec2(160, 90) + out * 60.f, ring)});
        rings.vertices.push_back({.position = Vec3(Vec2(160, 90) + out * 70.f, ring)});
      }
      rings.AddQuad(first, first + 2, first + 3, first + 1);
    }
  }
  const auto mesh = std::make_shared<const Mesh>(std::move(rings));
  ASSERT_GT(mesh->Triangles().indices.size(), Mesh::kLargeMesh);
  const Frame frame = Picture({{.mesh = mesh}});
  // Halfway along the first quarter of the rim.
  const Vec2 rim = Vec2(160, 90) + Vec2(46, 46);
  const std::vector<PartRun> runs =
      ReachOf(frame)[0][0].RunsWithin(frame.passes[0].calls[0], {rim - Vec2(5), rim + Vec2(5)});
  std::size_t sent = 0;
  const std::vector<std::size_t>& starts = mesh->PartStarts();
  for (const PartRun run : runs) sent += starts[run.end] - starts[run.first];
  EXPECT_GT(sent, 0u);
  EXPECT_LT(sent, mesh->Triangles().indices.size() / 2);
}

// Particles are the frame's own triangles, a few for each, and lie all over the picture. A small
// part of it is sent only those in it; one behind the eye may lie anywhere.
TEST(FrameChange, APartIsSentOnlyTheParticlesThatReachIntoIt) {
  Frame frame = Picture({});
  Geometry& flakes = frame.geometry;
  for (int flake = 0; flake < 12; ++flake) {
    const Vec2 middle(20 + 25 * flake, 20 + 12 * flake);
    const std::uint32_t first = flakes.NextIndex();
    for (const Vec2 corner : {Vec2(-2, -2), Vec2(-2, 2), Vec2(2, 2), Vec2(2, -2)}) {
      flakes.vertices.push_back({.position = Vec3(middle + corner, 0)});
    }
    flakes.AddQuad(first, first + 1, first + 2, first + 3);
  }
  DrawCall& call = frame.passes[0].calls.emplace_back(
      DrawCall{.first_index = 0, .end_index = flakes.indices.size(), .ambient = true});
  const Reach reach = ReachOf(frame)[0][0];
  ASSERT_EQ(reach.parts.size(), 12u);
  ASSERT_EQ(reach.starts.size(), 13u);
  EXPECT_TRUE(reach.Touches({{0, 0}, kSize}));
  // About the fifth flake, and between two of them.
  const std::vector<PartRun> fifth = reach.RunsWithin(call, {{115, 65}, {125, 75}});
  ASSERT_EQ(fifth.size(), 1u);
  EXPECT_EQ(reach.starts[fifth[0].first], 4 * 6u);
  EXPECT_EQ(reach.starts[fifth[0].end], 5 * 6u);
  EXPECT_TRUE(reach.RunsWithin(call, {{130, 60}, {136, 64}}).empty());

  frame.passes[0].view_projection = glm::perspective(1.f, 16.f / 9, 0.1f, 100.f);
  const Reach behind = ReachOf(frame)[0][0];
  EXPECT_FALSE(behind.area.has_value());
  EXPECT_TRUE(behind.parts.empty());
}

// A background's fringes are drawn with its triangles, so a run of them takes its own fringes
// along: the places where runs begin move to the same triangles among the fringed ones.
TEST(FrameChange, TheRunsOfAFringedShapeHoldTheirOwnFringes) {
  Geometry shapes;
  for (const float x : {0.f, 10.f, 20.f}) {
    const std::uint32_t first = shapes.NextIndex();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 4), Vec2(4, 4), Vec2(4, 0)}) {
      shapes.vertices.push_back({.position = Vec3(Vec2(x, 0) + corner, 0)});
    }
    shapes.AddQuad(first, first + 1, first + 2, first + 3);
  }
  // Each square is a run of two triangles, with four outer edges between them.
  std::vector<std::size_t> starts{0, 6, 12, 18};
  const Geometry fringed = WithFringes(shapes, &starts);
  EXPECT_EQ(starts, (std::vector<std::size_t>{0, 30, 60, 90}));
  ASSERT_EQ(fringed.indices.size(), 90u);
  // The second run reaches only the vertices of the second square and their fringes.
  for (std::size_t i = starts[1]; i < starts[2]; ++i) {
    EXPECT_NEAR(fringed.vertices[fringed.indices[i]].position.x, 12, 2.01f);
  }
  EXPECT_EQ(WithFringes(shapes).indices, fringed.indices);
}

// Two that look alike and trade places in the order of drawing are not taken for each other, so
// a hand that passes the other is not motion across the picture.
TEST(FrameChange, LookAlikesAreTakenForTheNearestOfThem) {
  const Frame before = Picture({Square({50, 50}), Square({250, 120})});
  EXPECT_EQ(CompareFrames(before, Picture({Square({250, 120}), Square({50, 50})})).farthest_travel,
            0);
  EXPECT_NEAR(
      CompareFrames(before, Picture({Square({250, 126}), Square({50, 50})})).farthest_travel, 6,
      1e-3);
}

// A triangle of the frame's own in a call of its own, as a canvas draws its shapes. A ray has
// another look, and moves of its own.
struct Shape {
  Vec2 place;
  bool is_ray = false;
};

Frame Shapes(const std::vector<Shape>& shapes) {
  Frame frame = Picture({});
  for (const Shape& shape : shapes) {
    const std::uint32_t first = frame.geometry.NextIndex();
    for (const Vec2 corner : {Vec2(-8, -8), Vec2(8, -8), Vec2(0, 8)}) {
      frame.geometry.vertices.push_back({.position = Vec3(shape.place + corner, 0)});
    }
    frame.geometry.AddTriangle(first, first + 1, first + 2);
    frame.passes[0].calls.push_back({.first_index = frame.geometry.indices.size() - 3,
                                     .end_index = frame.geometry.indices.size(),
                                     .material = shape.is_ray ? Unlit(engine::kBlack) : Unlit(),
                                     .ambient = shape.is_ray});
  }
  return frame;
}

// Rays that turn behind a panel come and go before the shapes drawn after them, and shift those
// along the order of drawing, further than there were calls before. Each shape is still taken for
// itself where it stands, so nothing travels. The first of them is drawn anew, as one that may
// have passed another, and the rest are not.
TEST(FrameChange, ShapesAfterOthersThatComeAndGoAreTakenForThemselves) {
  const Frame before = Shapes({{{160, 20}, true}, {{50, 50}}, {{250, 120}}});
  for (const int rays : {3, 9}) {
    std::vector<Shape> shapes(rays, {{160, 20}, true});
    shapes.push_back({{50, 50}});
    shapes.push_back({{250, 120}});
    const Change change = CompareFrames(before, Shapes(shapes));
    EXPECT_EQ(change.farthest_travel, 0) << rays << " rays";
    EXPECT_FALSE(InAPart(change, {250, 120})) << rays << " rays";
  }
}

// A square at `place`, and a pass that paints `hides` solid, over the square or under it.
Frame UnderAPanel(Vec2 place, const std::vector<Rect>& hides, bool panel_is_over = true) {
  Frame frame = Picture({Square(place)});
  Pass panel{.view_projection = frame.passes[0].view_projection};
  for (const Rect& hide : hides) panel.hides.push_back({hide});
  frame.passes.insert(panel_is_over ? frame.passes.end() : frame.passes.begin(), std::move(panel));
  return frame;
}

// What a pass over the change paints solid in both frames hides it; where the panel is solid in
// only one of them, lies beneath the change, or leaves some of it out, the change shows.
TEST(FrameChange, WhatAPanelOverItHidesInBothFramesChangesNothing) {
  const std::vector<Rect> panel{{{20, 20}, {140, 100}}};
  const Frame before = UnderAPanel({50, 50}, panel);
  EXPECT_TRUE(CompareFrames(before, UnderAPanel({56, 60}, panel)).None());

  struct Case {
    Frame before;
    Frame now;
  };
  for (const auto& [was, is] : {
           Case{before, UnderAPanel({56, 60}, {})},
           Case{UnderAPanel({50, 50}, {}), UnderAPanel({56, 60}, panel)},
           Case{UnderAPanel({50, 50}, panel, false), UnderAPanel({56, 60}, panel, false)},
           Case{before, UnderAPanel({135, 60}, panel)},
       }) {
    const Change change = CompareFrames(was, is);
    EXPECT_TRUE(Holds(change.area, {60, 60}) || Holds(change.area, {130, 60}));
    ASSERT_FALSE(change.parts.empty());
  }
  // A large square that moves mostly behind the panel is drawn only where it reaches out of it.
  const auto large = [&](Vec2 place) {
    Frame frame = UnderAPanel(place, panel);
    frame.passes[0].calls[0].model =
        glm::scale(glm::translate(engine::Mat4(1), Vec3(place, 0)), Vec3(100, 100, 1));
    return frame;
  };
  const Change out = CompareFrames(large({100, 60}), large({110, 60}));
  EXPECT_TRUE(InAPart(out, {150, 60}));
  EXPECT_TRUE(InAPart(out, {100, 105}));
  EXPECT_FALSE(InAPart(out, {100, 60}));
}

// Of two squares far apart, the second is drawn over a copy of what lies beneath it: a part in
// which only it moved can be laid from the copy. Where the first moves unseen under a panel, the
// copy there is told to be out of date.
TEST(FrameChange, TellsWhichPartsChangedOnlyOverTheCut) {
  const CallAt over_from{0, 1};
  const Frame before = Picture({Square({50, 50}), Square({250, 120})});
  struct Case {
    Frame now;
    std::vector<bool> over_only;
  };
  for (const auto& [now, over_only] : {
           Case{Picture({Square({50, 50}), Square({256, 120})}), {true}},
           Case{Picture({Square({56, 50}), Square({250, 120})}), {false}},
           Case{Picture({Square({56, 50}), Square({256, 120})}), {false, true}},
       }) {
    const Change change = CompareFrames(before, now, 0, false, -1, 0, over_from);
    ASSERT_EQ(change.parts.size(), over_only.size());
    for (std::size_t i = 0; i < over_only.size(); ++i) {
      const bool about_the_first = Holds(change.parts[i], {50, 50});
      EXPECT_EQ(change.over_only[i], over_only[about_the_first ? 0 : over_only.size() - 1]);
    }
    EXPECT_TRUE(change.hidden_under.empty());
  }

  const std::vector<Rect> panel{{{20, 20}, {140, 100}}};
  const Change hidden = CompareFrames(UnderAPanel({50, 50}, panel), UnderAPanel({56, 60}, panel), 0,
                                      false, -1, 0, CallAt{0, 1});
  EXPECT_TRUE(hidden.None());
  ASSERT_EQ(hidden.hidden_under.size(), 1u);
  EXPECT_TRUE(Holds(hidden.hidden_under[0], {60, 60}));
}

TEST(FrameChange, AnotherSizeOrSkyIsTheWholePicture) {
  const Frame before = Picture({Square({50, 50})});
  Frame larger = before;
  larger.size = {640, 360};
  Frame sky = before;
  sky.passes[0].background = engine::kWhite;
  Frame more = before;
  more.passes.push_back(more.passes[0]);
  for (const Frame& now : {larger, sky, more}) EXPECT_TRUE(CompareFrames(before, now).whole);
}

// A drift of less than a pixel is left where the picture shows it, until it comes to a pixel.
TEST(FrameChange, ADriftUnderAPixelLagsUntilItComesToOne) {
  const Frame shown = Picture({Square({50, 50}), Square({250, 120})});
  const Frame drifted = Picture({Square({50.4f, 50}), Square({250, 126})});

  const Change change = CompareFrames(shown, drifted, Pacer::kVisibleStep);
  ASSERT_EQ(change.lagging.size(), 1u);
  EXPECT_FALSE(Holds(change.area, {50, 50}));
  EXPECT_TRUE(Holds(change.area, {250, 126}));
  EXPECT_FALSE(CompareFrames(shown, drifted).lagging.size());

  const Frame now_shown = Overlaid(shown, drifted, change);
  EXPECT_EQ(now_shown.passes[0].calls[0].model, shown.passes[0].calls[0].model);
  EXPECT_EQ(now_shown.passes[0].calls[1].model, drifted.passes[0].calls[1].model);
  EXPECT_TRUE(CompareFrames(now_shown, Picture({Square({50.8f, 50}), Square({250, 126})}),
                            Pacer::kVisibleStep)
                  .None());
  const Change at_last = CompareFrames(
      now_shown, Picture({Square({51.2f, 50}), Square({250, 126})}), Pacer::kVisibleStep);
  EXPECT_TRUE(Holds(at_last.area, {41, 50}) && Holds(at_last.area, {61, 50}));

  // Where only the depth range is fitted anew, what lags keeps its place in the scene, to be
  // tested against the rest at their new depths.
  Frame refitted = drifted;
  refitted.passes[0].view_projection = glm::ortho(0.f, kSize.x, 0.f, kSize.y, -2.f, 2.f);
  const Change still_lags = CompareFrames(shown, refitted, Pacer::kVisibleStep);
  ASSERT_EQ(still_lags.lagging.size(), 1u);
  EXPECT_EQ(Overlaid(shown, refitted, still_lags).passes[0].calls[0].model,
            shown.passes[0].calls[0].model);

  // What lies within the pixels that are drawn anew goes along with them.
  const Frame carried = Picture({Square({50.4f, 50}), Square({250, 126}), Square({250, 120.4f})});
  EXPECT_TRUE(CompareFrames(Picture({Square({50, 50}), Square({250, 120}), Square({250, 120})}),
                            carried, Pacer::kVisibleStep)
                  .lagging.size() == 1);
}

// A glow that fades over many pixels may drift twice as far before it is drawn anew.
TEST(FrameChange, ASoftGlowLagsUntilItHasDriftedTwoPixels) {
  DrawCall glow = Square({50, 50});
  glow.soft = true;
  const Frame shown = Picture({glow, Square({250, 120})});
  const auto drifted = [&](float by) {
    Frame frame = shown;
    for (DrawCall& call : frame.passes[0].calls) call.model[3].x += by;
    return CompareFrames(shown, frame, Pacer::kVisibleStep);
  };

  const Change stepped = drifted(1.5f);
  ASSERT_EQ(stepped.lagging.size(), 1u);
  EXPECT_EQ(stepped.lagging[0].call, 0u);
  EXPECT_FALSE(Holds(stepped.area, {50, 50}));
  EXPECT_TRUE(Holds(stepped.area, {251, 120}));

  const Change farther = drifted(2.2f);
  EXPECT_TRUE(farther.lagging.empty());
  EXPECT_TRUE(Holds(farther.area, {52, 50}));
}

TEST(FramePacer, DrawsMotionEachFrameAndSlowChangesAtHalfThePace) {
  const Change none;
  const Change brisk{.area = {{0, 0}, {40, 40}}, .farthest_travel = 10};
  const Change slow{.area = {{0, 0}, {40, 40}}, .farthest_travel = 1};
  const Change whole{.whole = true};

  Pacer pacer;
  EXPECT_TRUE(pacer.Draws(whole));
  EXPECT_FALSE(pacer.Draws(none));
  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(pacer.Draws(brisk));
  // A swipe that slows is followed in every frame for a moment...
  int followed = 0;
  for (; pacer.Follows() && followed < 100; ++followed) EXPECT_TRUE(pacer.Draws(slow));
  EXPECT_EQ(followed, Pacer::kLivelyFrames);
  // ...and after that, slow change is drawn in every other frame, where it has gone a pixel.
  std::vector<bool> drawn;
  for (int frame = 0; frame < 6; ++frame) drawn.push_back(pacer.Draws(slow));
  EXPECT_EQ(std::ranges::count(drawn, true), 3);
  EXPECT_FALSE(pacer.Draws(none));
  EXPECT_FALSE(pacer.Draws(none));
}

// While motion is followed, every other frame draws only what moves briskly, and all else only
// where it has gone a pixel. What such a frame held back has gone on for two frames when the next
// draws it, which makes it no brisk motion: once the brisk one stops, the pace slows again.
TEST(FramePacer, WhileMotionIsFollowedEveryOtherFrameHoldsBackSlowChange) {
  const Change brisk{.area = {{0, 0}, {40, 40}}, .farthest_travel = 10};
  const Change slow_for_two_frames{.area = {{0, 0}, {40, 40}}, .farthest_travel = 3};

  Pacer pacer;
  EXPECT_EQ(pacer.HoldBackBelow(), 0);
  EXPECT_TRUE(pacer.Draws(brisk));
  std::vector<bool> held;
  for (int frame = 0; frame < 6; ++frame) {
    held.push_back(pacer.HoldBackBelow() > 0);
    EXPECT_EQ(pacer.LeastMove(), Pacer::kVisibleStep);
    EXPECT_TRUE(pacer.Draws(held.back() ? brisk : slow_for_two_frames));
  }
  EXPECT_EQ(held, (std::vector<bool>{true, false, true, false, true, false}));

  // A held frame still draws what comes and goes.
  const Change came{.area = {{50, 50}, {60, 60}}};
  int frames = 0;
  for (; pacer.Follows() && frames < 100; ++frames) {
    EXPECT_TRUE(pacer.Draws(pacer.HoldBackBelow() > 0 ? came : slow_for_two_frames));
  }
  EXPECT_LE(frames, Pacer::kLivelyFrames + 1);
  EXPECT_EQ(pacer.HoldBackBelow(), 0);
  // Then one frame draws all that lags, to the last fraction of a pixel, whatever the pace.
  EXPECT_EQ(pacer.LeastMove(), 0);
  EXPECT_TRUE(pacer.Draws(came));
  EXPECT_EQ(pacer.LeastMove(), Pacer::kVisibleStep);
}

// A frame that is not planned counts as a frame not drawn: slow change keeps its pace.
TEST(FramePacer, AtTheSlowerPaceEveryOtherQuietFrameIsNotPlanned) {
  const Change brisk{.area = {{0, 0}, {40, 40}}, .farthest_travel = 10};
  const Change slow{.area = {{0, 0}, {40, 40}}, .farthest_travel = 1};

  Pacer pacer;
  EXPECT_TRUE(pacer.Draws(Change{.whole = true}));
  for (int frame = 0; pacer.Follows() && frame < 100; ++frame) {
    EXPECT_FALSE(pacer.Rests(true));
    pacer.Draws(slow);
  }
  int rested = 0;
  int drawn = 0;
  for (int frame = 0; frame < 6; ++frame) {
    if (pacer.Rests(true)) {
      ++rested;
    } else {
      drawn += pacer.Draws(slow);
    }
  }
  EXPECT_EQ(rested, 3);
  EXPECT_EQ(drawn, 3);
  // The player's touch is answered in its own frame, and the motion it sets off in every one.
  EXPECT_TRUE(pacer.Rests(true));
  EXPECT_FALSE(pacer.Rests(false));
  EXPECT_TRUE(pacer.Draws(brisk));
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(pacer.Rests(true));
}

}  // namespace
}  // namespace render
