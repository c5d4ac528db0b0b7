/*
 * Checks that the camera frames a board of 7 by 7 cubes so that cubes and dial buttons can be
 * tapped, and that the kit's shapes are sound solids. The fixture frames the full board; a later
 * FrameBoard with a list of cubes frames those alone. Points go from the world to the screen by
 * WorldToScreen, and back to a node by Pick. The test of shapes needs no stage and measures
 * volumes instead.
 */
#include "art/board/marks.h"
#include "art/board/view.h"
#include "art/kit/shapes.h"
#include "engine/scene/picking.h"
#include "engine/stage_fixture.h"

namespace art {
namespace {

using engine::Node;
using engine::Vec3;

class BoardView : public StageFixture {
 protected:
  // The camera is ready here, since members are initialized before the constructor's body. Cell 7
  // * x + z stands at (x, 0, z), so cell 24 is the middle, (3, 0, 3).
  BoardView() {
    FrameBoard(camera);
    for (int cell = 0; cell < 49; ++cell) {
      cubes.push_back(&engine::SceneRoot()
                           .Instantiate(CubeTemplate(CubeStyle::kNormal, 0))
                           .SetPosition(Vec3(cell / 7, 0, cell % 7)));
    }
  }

  // Gives the frontmost node at the point's place on the screen, which is another node if the
  // point is covered, or null if nothing is hit.
  Node* PickAt(Vec3 point) const {
    const auto hit = engine::Pick(camera, camera.WorldToScreen(point));
    return hit ? hit->node.get() : nullptr;
  }

  engine::Camera& camera = engine::SceneRoot().AddChild().Add<engine::Camera>();
  std::vector<Node*> cubes;
};

TEST_F(BoardView, RowsRunUpTheScreenAndEveryTopCanBeTapped) {
  const Vec3 center = camera.WorldToScreen({3, 0, 3});
  const Vec3 up = camera.WorldToScreen({4, 0, 3}) - center;
  // Columns run leftwards as z grows, so the neighbour on the right has the smaller z.
  const Vec3 right = camera.WorldToScreen({3, 0, 2}) - center;
  EXPECT_GT(up.y, 2 * std::abs(up.x));
  EXPECT_GT(right.x, 2 * std::abs(right.y));
  // A point on the top face, 0.1 in from the edges towards the lower and the right-hand
  // neighbours.
  for (Node* cube : cubes) EXPECT_EQ(PickAt(cube->Position() + Vec3(-0.4f, 0.5f, -0.4f)), cube);
}

// Also over a board of few cubes, drawn nearer, where the dial is shrunk to keep its size on
// screen.
TEST_F(BoardView, EachButtonOfTheDialIsHitBeforeItsNeighboursAndTheCubes) {
  const std::vector<engine::Handle<Node>> few{*cubes[23], *cubes[24], *cubes[25], *cubes[31]};
  for (const bool near : {false, true}) {
    if (near) FrameBoard(camera, few);
    Node& dial = engine::SceneRoot().Instantiate(ChooserTemplate(Mark::kArrow));
    // Undoes the zoom, so the dial is as large on the screen on both passes.
    dial.SetPosition({3, 0.61f, 3}).SetScale(1 / BoardZoom(camera));
    for (const char* name : {"Up", "Down", "Right", "Left", "Cancel"}) {
      Node& button = dial.Child(name);
      const float reach = 0.25f * dial.Scale().y;
      for (const float height : {-reach, 0.f, reach}) {
        EXPECT_EQ(PickAt(button.Position() + BoardViewRotation() * Vec3(0, height, 0)), &button)
            << name << (near ? " near" : "");
      }
    }
    // Otherwise this dial would still be there to be hit on the second pass.
    dial.SetActive(false);
  }
}

// However few its cubes, a board lies whole between the bars, and is drawn nearer than the full one
// but not blown up.
TEST_F(BoardView, FewCubesAreDrawnNearerAndStayBetweenTheBars) {
  const auto size_of_a_cube = [&] {
    return glm::length(engine::Vec2(camera.WorldToScreen({1, 0, 0}) - camera.WorldToScreen({})));
  };
  const float full_size = size_of_a_cube();
  const struct {
    const char* board;
    std::vector<int> cells;  // Row times 7 plus column.
    float nearer_at_least;
  } kBoards[] = {
      {"whole", {0, 6, 42, 48}, 1},
      {"first level", {24, 25, 26, 31, 38}, 1.4f},
      {"one far corner", {6}, 1.4f},
      {"a row", {21, 22, 23, 24, 25, 26, 27}, 1.1f},
      {"a column", {3, 10, 17, 24, 31, 38, 45}, 1},
      {"two corners", {0, 48}, 1},
  };
  for (const auto& [board, cells, nearer_at_least] : kBoards) {
    std::vector<engine::Handle<Node>> shown;
    for (const int cell : cells) shown.emplace_back(*cubes.at(cell));
    FrameBoard(camera, shown);
    const float size = size_of_a_cube();
    // Together with the next line this leaves "one far corner" between 1.4 and 1.6 times the full
    // size.
    EXPECT_GE(size, full_size * nearer_at_least) << board;
    EXPECT_LE(size, full_size * 1.6f) << board;
    const engine::Vec2 screen = engine::ScreenSize();
    for (const auto& cube : shown) {
      // Four corners, no two on one edge, that between them touch all six faces.
      for (const Vec3 corner : {Vec3(-0.5f, 0.5f, -0.5f), Vec3(0.5f, 0.5f, 0.5f),
                                Vec3(-0.5f, -0.5f, 0.5f), Vec3(0.5f, -0.5f, -0.5f)}) {
        const Vec3 seen = camera.WorldToScreen(cube->Position() + corner);
        EXPECT_GT(seen.y, 0.15f * screen.y) << board;
        EXPECT_LT(seen.y, 0.9f * screen.y) << board;
        EXPECT_GT(seen.x, 0.1f * screen.x) << board;
        EXPECT_LT(seen.x, 0.9f * screen.x) << board;
      }
    }
  }
  // The last board was cells 0 and 48, opposite corners, which must be framed just like the full
  // board.
  const Vec3 whole_board_from = camera.node().Position();
  FrameBoard(camera);
  EXPECT_LT(glm::distance(camera.node().Position(), whole_board_from), 1e-4f);
}

// A shape that is inside out, or has a hole, holds the wrong volume.
TEST(Shapes, AreClosedAndFaceOutwards) {
  // Adds the signed volumes of the tetrahedra between the origin and each triangle. For a closed
  // shape the sum does not depend on where it stands; the shift by (1, 2, 3) makes a hole show.
  const auto volume_of = [](const Model& model) {
    const render::Geometry geometry = model.At(1, 2, 3).Triangles();
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
      const auto corner = [&](int k) {
        return geometry.vertices[geometry.indices[i + k]].position;
      };
      volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
  };
  // An L of area 2 + 1 = 3, so 3 when extruded by 1 and 6 when paired. The sphere is 4/3 pi, and
  // the torus 2 pi² * 2 * 0.5² = 9.87.
  const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_NEAR(volume_of(Box({1, 2, 3}, 0.02f, 2)), 6, 0.02f);
  EXPECT_NEAR(volume_of(Sphere(1, 48)), 4.19f, 0.05f);
  EXPECT_NEAR(volume_of(Torus(2, 0.5f, 48, 48)), 9.87f, 0.1f);
  EXPECT_NEAR(volume_of(Extruded(ell, 1, 0.01f)), 3, 0.02f);
  EXPECT_NEAR(volume_of(Extruded(ell, 1, 0.01f).Paired()), 6, 0.04f);
}

}  // namespace
}  // namespace art
