#include "art/board/cubes.h"

#include <cmath>

#include "art/board/cube_models.h"
#include "art/board/marks.h"
#include "art/kit/shapes.h"
#include "art/worlds/palette.h"
#include "engine/motion/animator.h"
#include "engine/scene/picking.h"

namespace art {
namespace {

using engine::Node;
using engine::Vec3;

const render::Material kMatt{.gloss = 0.05f};

// Picks a cube's variant by the cell it stands on, so that the board is lightly chequered and no
// two neighbours are alike, wherever the pool sends it.
class Chequer : public engine::Component {
 public:
  explicit Chequer(int world) : world_(world) {}

 private:
  void OnLateUpdate() override {
    const int row = std::lround(node().Position().x);
    const int column = std::lround(node().Position().z);
    const int trimming = static_cast<int>(Scatter(row * 7 + column) * kCubeVariants / 2);
    const int variant = 2 * trimming + ((row + column) & 1);
    if (std::exchange(variant_, variant) == variant) return;
    node().Get<render::MeshRenderer>().mesh = CubeMesh(CubeStyle::kNormal, world_, variant);
  }

  int world_;
  int variant_ = 0;
};

void BuildCube(Node& cube, CubeStyle style, int world) {
  cube.Add<engine::BoxCollider>();
  AddMarkParts(cube);
  Node& body = AddPart(cube, "Body", CubeMesh(style, world, 0), kMatt);
  if (style == CubeStyle::kNormal) body.Add<Chequer>(world);
}

void BuildFallingCube(Node& cube) {
  auto& animator = cube.Add<motion::Animator>();
  auto& clip = animator.AddClip("fall", 1.9s);
  animator.default_clip = "fall";
  for (int i = 0; i < kBreakableChunks; ++i) {
    const render::MeshPtr& mesh = MeshOf(BreakableChunk, i);
    Node& pivot = cube.AddChild("Chunk").SetLocalPosition(mesh->Center());
    AddPart(pivot, "Stone", mesh, kMatt).SetLocalPosition(-mesh->Center());
    clip.Move(pivot, [i, out = mesh->Center()](float phase) {
      // They hold for a moment, which lets the hero step off.
      const float t = std::max(phase - 0.06f - 0.025f * i, 0.f);
      const float tremble = t > 0 ? 0 : 0.02f * motion::Wave(phase * 30 + i * 0.3f);
      return motion::Pose{.shift = out * t * 2.f + Vec3(tremble, -16 * t * t, 0),
                          .turn = Vec3(out.z, 0.2f, -out.x) * 900.f * t,
                          .scale = Vec3(1 - glm::smoothstep(0.3f, 0.75f, t))};
    });
  }
}

Model BlankTile() {
  const Outline tile = Rounded(Rectangle(0.9f, 0.9f), 0.14f);
  const auto paint = [](Vec3 at, Vec3) {
    return at.y > 0.4915f ? engine::Rgb(0x3B56B8, 0.22f) : engine::kWhite.WithAlpha(0.9f);
  };
  return Stack(tile, {{0, 0.49f}, {-0.028f, 0.491f}, {-0.032f, 0.492f}}).Painted(paint);
}

}  // namespace

const render::MeshPtr& CubeMesh(CubeStyle style, int world, int variant) {
  world = NearestWorld(world);
  if (style == CubeStyle::kBreakable) return MeshOf(BreakableCube);
  const auto normal = [](int key) { return NormalCube(key / kCubeVariants, key % kCubeVariants); };
  if (style == CubeStyle::kNormal) return MeshOf(+normal, world * kCubeVariants + variant);
  return MeshOf(DryCube, world);
}

engine::Template CubeTemplate(CubeStyle style, int world) {
  world = NearestWorld(world);
  std::string name = "CubeMedBreakable";
  if (style != CubeStyle::kBreakable) {
    name = (style == CubeStyle::kDry ? "CubeDry " : "Cube ") + std::to_string(world + 1);
  }
  return {name, [style, world](Node& cube) { BuildCube(cube, style, world); }};
}

engine::Template FallingCubeTemplate() { return {"CubeDrop", BuildFallingCube}; }

void BuildBlankCube(Node& node) {
  // A shade smaller than a cube, so that a cube painted over it is what a ray hits.
  node.Add<engine::BoxCollider>(Vec3(0.99f, 0.02f, 0.99f), Vec3(0, 0.48f, 0));
  // A place in front of a cube lies over that cube's side, as the board is seen. The grid gives way
  // to the cubes, or its lines would cut across their sides.
  render::Material glass = render::Unlit(engine::kWhite, render::Blend::kAlpha);
  glass.beneath = true;
  node.Add<render::MeshRenderer>(MeshOf(BlankTile), glass);
}

}  // namespace art
