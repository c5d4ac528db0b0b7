/*
 * Dresses a cube with its mark by filling three fixed children instead of building new ones, and
 * makes the dial and the drag previews from the same models. AddMarkParts must run first: ShowMark
 * and HideMark reach the children by index and expect the Fidget and Tread that it adds. ShowMark
 * clears the old mark, then sets the meshes, the rotation and the height that TreadHeight reports.
 * Fidget then animates the third child until HideMark disables it.
 */
#include "art/board/marks.h"

#include <array>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <map>

#include "art/board/mark_models.h"
#include "art/board/view.h"
#include "engine/motion/animator.h"
#include "engine/scene/picking.h"

namespace art {
namespace {

using engine::Node;
using engine::Rgb;
using engine::Vec3;
using render::MeshRenderer;

constexpr int kMovingChild = 2;
constexpr Vec3 kCubeTop{0, 0.5f, 0};

const render::Material kGlossy{.gloss = 0.25f};

// The maker is a template argument, so the lambda captures nothing and one key carries the rest: a
// portal, 5, with pair 3 gives 53, which splits back into 5 and 3. A pair outside 0 to 9 would
// land on another mark's key.
template <Model (*kMake)(Mark, int)>
const render::MeshPtr& MarkMesh(Mark mark, int pair) {
  return MeshOf(
      [](int key) { return kMake(static_cast<Mark>(key / kPortalLooks), key % kPortalLooks); },
      static_cast<int>(mark) * kPortalLooks + pair);
}

// Keeps a mark alive: a portal whirls, a start beckons, a shield floats and a mine blinks.
class Fidget : public engine::Component {
 public:
  Mark mark = Mark::kPortal;

 private:
  void OnLateUpdate() override {
    // Runs from 0 to 1 once per period. The division and the remainder are done in double, so that
    // the motion stays smooth after a long run.
    const auto cycle = [](double period) {
      return static_cast<float>(std::fmod(engine::Time().now / period, 1));
    };
    if (mark == Mark::kPortal) {
      node().SetLocalRotation(engine::Euler(0, -360 * cycle(2.4), 0));
    } else if (mark == Mark::kStart) {
      // Counted from kCubeTop each time, so the sway does not add up. The direction is the local
      // one because the position is.
      const Vec3 ahead = node().LocalRotation() * engine::kForward;
      node().SetLocalPosition(kCubeTop + ahead * 0.04f * motion::Wave(cycle(0.9)));
    } else if (mark == Mark::kShield) {
      node().SetLocalPosition(kCubeTop + Vec3(0, 0.035f * motion::Wave(cycle(2)), 0));
    } else {
      // Bright for the first 0.385 seconds of each 1.1. Show replaces the material, so the dimming
      // does not pass on to the next mark.
      const float lit = cycle(1.1) < 0.35f ? 1 : 0.55f;
      node().Get<MeshRenderer>().material.tint = {lit, lit, lit};
    }
  }
};

struct Tread : engine::Component {
  float height = 0;
};

// Its texture runs along the scene's x and z.
Model Belt(int along_z) {
  constexpr float kLength = 0.88f;
  constexpr float kWidth = 0.7f;
  const engine::Vec2 size = along_z ? engine::Vec2(kWidth, kLength) : engine::Vec2(kLength, kWidth);
  return Laid(Model(render::QuadMesh()->Triangles())).Scaled(size.x, 1, size.y).At(0, 0.02f, 0);
}

const render::TexturePtr& BeltTexture(Vec3 direction) {
  static std::map<long, render::TexturePtr> by_angle;
  const long angle = std::lround(std::atan2(-direction.z, direction.x) * 180 / engine::kPi);
  // Starts empty for a new angle and is filled once. References into a map stay valid as it grows,
  // so the one returned outlasts later calls.
  render::TexturePtr& texture = by_angle[angle];
  if (!texture) {
    // The two chevrons are 32 apart in a tile of 64, so the row goes on evenly where the texture
    // repeats.
    texture = render::Texture::FromSvg(
        R"(<svg width="64" height="64"><rect width="64" height="64" fill="#1673d6"/>)"
        R"(<path d="M7 14 L23 32 L7 50 M39 14 L55 32 L39 50" fill="none" stroke="#fff" )"
        R"(stroke-width="9" stroke-linecap="round" stroke-linejoin="round" transform="rotate()" +
        std::to_string(angle) + R"svg( 32 32)"/></svg>)svg");
  }
  return texture;
}

// Resets the place as well, for Fidget may have moved the part. The rotation is set in the scene's
// axes, so a turned parent does not change where the mark points.
void Show(Node& part, render::MeshPtr mesh, render::Material material, engine::Quat rotation) {
  auto& renderer = part.SetLocalPosition(kCubeTop).SetRotation(rotation).Get<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  renderer.SetEnabled(true);
}

bool HasDirection(Mark mark) {
  return mark == Mark::kStart || mark == Mark::kArrow || mark == Mark::kSlider ||
         mark == Mark::kDirectedJumper;
}

// A round mark turns its picture to the camera; a square one keeps to its cube.
Vec3 UprightFor(Mark mark) {
  if (mark == Mark::kDoubleJumper) return engine::kRight;
  return BoardViewRotation() * engine::kForward * Vec3(1, 0, 1);
}

// The dial is flat and drawn over everything, each piece over those before it.
Model DialButton(const Model& sign, engine::Color color, float radius) {
  const auto disc = [](float size) { return Flat(Circle(size, 24)); };
  return Glow(radius * 1.45f, Rgb(0x1E1650, 0.55f), 0.6f).At(0, -0.05f, 0) + disc(radius) +
         disc(radius - 0.05f)
             .Gradient(Lerp(color, Rgb(0x2E2560), 0.12f), Lerp(color, engine::kWhite, 0.3f)) +
         sign;
}

// Signs point to +y, and Dial rolls them into place. The last return is the directed jumper's.
Model DialSign(Mark mark) {
  const Model chevron =
      Flat(Rounded(Symmetric({{0, 0.14f}, {0.24f, -0.06f}, {0.17f, -0.14f}, {0, 0}}), 0.03f, 2));
  if (mark == Mark::kSlider) return chevron.At(0, 0.12f, 0) + chevron.At(0, -0.09f, 0);
  // Notched, since a plain triangle points three ways.
  if (mark == Mark::kStart) {
    return Flat(Rounded(Symmetric({{0, 0.3f}, {0.21f, -0.23f}, {0, -0.1f}}), 0.04f, 2));
  }
  const Model tip = Flat(Rounded(Symmetric({{0, 0.3f}, {0.26f, -0.12f}}), 0.07f));
  if (mark == Mark::kArrow) return Flat(ArrowOutline()).Scaled(0.68f);
  return tip.Scaled(0.85f).At(0, 0.08f, 0) + Flat(Rectangle(0.26f, 0.05f)).At(0, -0.1f, 0) +
         Flat(Rectangle(0.18f, 0.05f)).At(0, -0.2f, 0);
}

// Dial draws with these and BuildChooser sizes the colliders with them, so what is seen and what
// is touched agree.
constexpr float kDialReach = 1.1f;
constexpr float kDialButtonRadius = 0.42f;
constexpr float kCancelRadius = 0.28f;

struct DialPlace {
  const char* name;
  Vec3 offset;
};

constexpr std::array<DialPlace, 4> kDialPlaces{
    {{"Up", {1, 0, 0}}, {"Down", {-1, 0, 0}}, {"Right", {0, 0, -1}}, {"Left", {0, 0, 1}}}};

Model Dial(int mark_number) {
  const auto mark = static_cast<Mark>(mark_number);
  const engine::Quat view = BoardViewRotation();
  const Model bar = Flat(Rounded(Rectangle(0.3f, 0.07f), 0.03f, 2));
  Model dial = DialButton(bar.Turned(0, 0, 45).Paired(), Rgb(0x7C74A8), kCancelRadius).Turned(view);
  for (const DialPlace& place : kDialPlaces) {
    // The offset in the camera's axes. Its angle from the top of the screen is the roll: 0 for
    // straight up, -90 for the right. The camera stands 18 degrees off the board's axis, so the
    // real angles fall between.
    const Vec3 seen = glm::conjugate(view) * place.offset;
    const float roll = std::atan2(-seen.x, seen.y) * 180 / engine::kPi;
    dial += DialButton(DialSign(mark).Turned(0, 0, roll), ColorOf(mark), kDialButtonRadius)
                .Turned(view)
                .At(place.offset * kDialReach);
  }
  return dial;
}

void BuildChooser(Node& chooser, Mark mark) {
  chooser.tag = "DirArrow";
  // The buttons face the camera, and stand well towards it so that no cube gets in their way.
  const auto add_button = [&](const char* name, Vec3 offset, float radius) {
    // The box is moved 1.5 along its local -z, towards the camera. The board's view is
    // orthographic, so on the screen it still covers its button.
    chooser.AddChild(name)
        .SetLocalPosition(offset)
        .SetLocalRotation(BoardViewRotation())
        .Add<engine::BoxCollider>(Vec3(2 * radius, 2 * radius, 0.02f), Vec3(0, 0, -1.5f));
  };
  for (const DialPlace& place : kDialPlaces) {
    add_button(place.name, place.offset * kDialReach, kDialButtonRadius);
  }
  add_button("Cancel", Vec3(0), kCancelRadius);

  render::Material material = render::Unlit(engine::kWhite, render::Blend::kAlpha);
  material.on_top = true;
  Node& face = AddPart(chooser, "Face", MeshOf(Dial, static_cast<int>(mark)), material);
  auto& animator = chooser.Add<motion::Animator>();
  animator.default_clip = "open";
  // Only the face grows; the colliders are separate children and have their full size from the
  // start.
  animator.AddClip("open", 0.2s)
      .Move(face, motion::Keys({{0, {.scale = Vec3(0.4f)}}, {1, {}, motion::Ease::kOutBack}}));
}

// A child of `preview` that stands upright, with the preview on its top.
Node& AddUprightModel(Node& preview) {
  constexpr Vec3 kHover{0, 0.12f, 0};
  preview.SetLocalRotation(BoardViewRotation());
  // Undoes the preview's own rotation, so that the model stands upright and its offset is a plain
  // drop of 0.38 in the scene: 0.12 less half a cube.
  const engine::Quat back = glm::conjugate(BoardViewRotation());
  return preview.AddChild("Model").SetLocalRotation(back).SetLocalPosition(back *
                                                                           (kHover - kCubeTop));
}

}  // namespace

void AddMarkParts(Node& cube) {
  // The order gives the indices, so these must be the node's first children. HideMark comes last,
  // since it needs Fidget and Tread.
  for (const char* name : {"Mark", "Slider", "Moving part"}) AddPart(cube, name, nullptr);
  cube.Child(kMovingChild).Add<Fidget>();
  cube.Add<Tread>();
  HideMark(cube);
}

void ShowMark(Node& cube, Mark mark, Vec3 direction, int pair) {
  HideMark(cube);
  cube.Get<Tread>().height = HeightOf(mark);
  // The remainder is taken first, so 13 gives 3, -4 gives 4, and abs cannot overflow. Other marks
  // use 0, which keeps each to one mesh key.
  pair = mark == Mark::kPortal ? std::abs(pair % kPortalLooks) : 0;
  const engine::Quat facing =
      engine::LookRotation(HasDirection(mark) ? direction : UprightFor(mark));
  Show(cube.Child(kMarkChild), MarkMesh<MarkModel>(mark, pair), kGlossy, facing);

  if (mark == Mark::kSlider) {
    Show(cube.Child(kSliderChild), MeshOf(Belt, std::abs(direction.z) > 0.5f),
         {.lit = false, .texture = BeltTexture(direction), .texture_repeats = true},
         engine::kNoRotation);
  }
  // An empty model has no radius, and its part then stays hidden as HideMark left it.
  if (const auto& mesh = MarkMesh<MovingPartModel>(mark, pair); mesh->Radius() > 0) {
    Node& part = cube.Child(kMovingChild);
    Show(part, mesh, kGlossy, facing);
    part.Get<Fidget>().mark = mark;
    part.Get<Fidget>().SetEnabled(true);
  }
}

void HideMark(Node& cube) {
  for (const int child : {kMarkChild, kSliderChild, kMovingChild}) {
    cube.Child(child).Get<MeshRenderer>().SetEnabled(false);
  }
  cube.Child(kMovingChild).Get<Fidget>().SetEnabled(false);
  cube.Get<Tread>().height = 0;
}

float TreadHeight(const Node& cube) {
  const auto* tread = cube.Find<Tread>();
  return tread ? tread->height : 0;
}

engine::Template ChooserTemplate(Mark mark) {
  // Captured by value, because the builder runs after this call has returned.
  return {"DirArrow", [mark](Node& chooser) { BuildChooser(chooser, mark); }};
}

void BuildDragPreview(Node& node, Mark mark) {
  Node& model = AddUprightModel(node);
  AddMarkParts(model);
  ShowMark(model, mark);
}

void BuildDragPreview(Node& node, CubeStyle style, int world) {
  Node& model = AddUprightModel(node).SetScale(0.85f);
  AddPart(model, "Body", CubeMesh(style, world));
}

render::TexturePtr IconOf(Mark mark) {
  // In the order of Mark, which is used as the index.
  constexpr std::array kNames{"start",  "home",   "mine",   "shield",        "arrow",
                              "portal", "slider", "jumper", "double_jumper", "directed_jumper"};
  return render::Texture::Asset(std::string("pieces/") + kNames[static_cast<int>(mark)] + ".svg");
}

render::TexturePtr IconOf(CubeStyle style) {
  constexpr std::array kNames{"cube", "dry_cube", "breakable_cube"};
  return render::Texture::Asset(std::string("pieces/") + kNames[static_cast<int>(style)] + ".svg");
}

}  // namespace art
