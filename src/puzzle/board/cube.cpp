/*
 * Translates between what a cube is (kind, direction, portal pair) and how the scene holds it: a
 * scene tag, sometimes a further tag, a mark on its top and a moving belt. One table of kinds
 * serves both ways, so FaceOf reads back what SetFace wrote, save a start's direction. Cubes come
 * from the shared pool through TakeCube, change through SetFace and return through GiveBackCube,
 * which wipes them first.
 */
#include "puzzle/board/cube.h"

#include <algorithm>
#include <stdexcept>

#include "art/board/marks.h"
#include "base/numbers.h"
#include "engine/motion/tween.h"
#include "engine/scene/pool.h"
#include "puzzle/board/my_tags.h"
#include "puzzle/effects/slider_uv_controller.h"

namespace puzzle {
namespace {

using art::Mark;
using engine::Node;

constexpr std::string_view kNamePrefix = "Cube";
constexpr std::string_view kPortalTag = "Portal";
constexpr std::string_view kPlaceholderTag = "Blank";
constexpr engine::Vec3 kShake{0, 0.05f, 0};
constexpr auto kShakeTime = 0.1s;

struct KindFacts {
  CubeKind kind;
  std::string_view tag;  // An arrow's and a slider's is followed by the direction's name.
  std::optional<Mark> mark;
  std::optional<Ground> ground;
  std::optional<Powers> power;
};

// The plain cube must stay first, since FactsBy falls back on the front entry, as it does for
// Ground::Empty. A field left out is an empty optional and equals no value, so a start or a home
// is never found by ground or power.
constexpr auto kKinds = std::to_array<KindFacts>({
    {.kind = CubeKind::Normal, .tag = "Normal", .ground = Ground::Normal},
    {.kind = CubeKind::NormalDry, .tag = "NormalDry", .ground = Ground::Dry},
    {.kind = CubeKind::NormalBreak, .tag = "NormalBreak", .ground = Ground::Breakable},
    {.kind = CubeKind::Mine, .tag = "Mine", .mark = Mark::kMine, .ground = Ground::Mine},
    {.kind = CubeKind::Shield, .tag = "Shield", .mark = Mark::kShield, .ground = Ground::Shield},
    {.kind = CubeKind::Start, .tag = "Start", .mark = Mark::kStart},
    {.kind = CubeKind::Home, .tag = "Home", .mark = Mark::kHome},
    {.kind = CubeKind::Arrow, .tag = "", .mark = Mark::kArrow, .power = Powers::Arrow},
    {.kind = CubeKind::Portal, .tag = kPortalTag, .mark = Mark::kPortal, .power = Powers::Portal},
    {.kind = CubeKind::Slider, .tag = "S", .mark = Mark::kSlider, .power = Powers::Slider},
    {.kind = CubeKind::Jump, .tag = "Jump", .mark = Mark::kJumper, .power = Powers::Jumper},
    {.kind = CubeKind::Jump2,
     .tag = "Jump2",
     .mark = Mark::kDoubleJumper,
     .power = Powers::Jumper2},
    {.kind = CubeKind::JumpD,
     .tag = "JumpD",
     .mark = Mark::kDirectedJumper,
     .power = Powers::JumperD},
});

// A plain cube's when no kind has that value.
template <class Field, class Value>
const KindFacts& FactsBy(Field KindFacts::*field, Value value) {
  const auto found =
      std::ranges::find_if(kKinds, [&](auto& facts) { return facts.*field == value; });
  return found == kKinds.end() ? kKinds.front() : *found;
}

const KindFacts& FactsOf(CubeKind kind) { return FactsBy(&KindFacts::kind, kind); }

// A directed jumper is not among them because its direction goes into a further tag, nor is a
// start, whose direction is stored in no tag.
bool TagNamesDirection(CubeKind kind) {
  return kind == CubeKind::Arrow || kind == CubeKind::Slider;
}

std::string TagOf(Face face) {
  std::string tag(FactsOf(face.kind).tag);
  if (TagNamesDirection(face.kind)) tag += base::NameOf(face.direction);
  return tag;
}

std::string PairTag(int pair) { return std::string(kPortalTag) + std::to_string(pair); }

// What the scene tag alone tells.
std::optional<Face> FaceOfTag(std::string_view tag) {
  // A matching beginning does not settle the kind: for "NormalDry" the plain entry comes first, is
  // left with "Dry" and is passed over. An arrow's empty tag begins every string, so "Up" is
  // parsed whole as its direction, while "SUp" fails there and is read as a slider with "Up" left.
  for (const KindFacts& facts : kKinds) {
    if (!tag.starts_with(facts.tag)) continue;
    const std::string_view rest = tag.substr(facts.tag.size());
    if (!TagNamesDirection(facts.kind)) {
      if (rest.empty()) return Face{facts.kind};
    } else if (const auto direction = base::ParseEnum<Direction>(rest)) {
      return Face{facts.kind, *direction};
    }
  }
  return std::nullopt;
}

void ShowFace(Node& cube, Face face) {
  const engine::Vec3 axis = AxisOf(face.direction);
  if (const auto mark = MarkOf(face.kind)) {
    art::ShowMark(cube, *mark, axis, face.pair);
  } else {
    art::HideMark(cube);
  }

  // The scroller is added once a cube becomes a slider, and for other kinds it is switched off,
  // not removed, so a reused cube does not go on scrolling.
  Node& belt = cube.Child(art::kSliderChild);
  if (face.kind == CubeKind::Slider)
    belt.GetOrAdd<SliderUVController>().SetDirection(-axis.x, -axis.z);
  if (auto* scroller = belt.Find<SliderUVController>())
    scroller->SetEnabled(face.kind == CubeKind::Slider);
}

}  // namespace

CubeKind KindOf(Ground ground) { return FactsBy(&KindFacts::ground, ground).kind; }

CubeKind KindOf(Powers power) { return FactsBy(&KindFacts::power, power).kind; }

std::optional<Powers> PowerOf(CubeKind kind) { return FactsOf(kind).power; }

std::optional<Ground> GroundOf(CubeKind kind) { return FactsOf(kind).ground; }

bool NeedsDirection(CubeKind kind) {
  const auto power = PowerOf(kind);
  return kind == CubeKind::Start || (power && IsDirected(*power));
}

art::CubeStyle StyleOf(Ground ground) {
  if (ground == Ground::Dry) return art::CubeStyle::kDry;
  return ground == Ground::Breakable ? art::CubeStyle::kBreakable : art::CubeStyle::kNormal;
}

std::optional<Mark> MarkOf(CubeKind kind) { return FactsOf(kind).mark; }

std::optional<Face> FaceOf(const Node& node) {
  auto face = FaceOfTag(node.tag);
  const auto second_tag = MyTagsHelperMethods::GetTag(node);
  if (!face || !second_tag) return face;
  if (face->kind == CubeKind::JumpD) face->direction = GetDirection(*second_tag);
  // The pair is the last digit of a tag such as "Portal3", which gives 3, so pairs 0 to 9 read
  // back.
  if (face->kind == CubeKind::Portal) face->pair = second_tag->back() - '0';
  return face;
}

bool IsKind(const Node& node, CubeKind kind) {
  const auto face = FaceOfTag(node.tag);
  return face && face->kind == kind;
}

void SetFace(Node& cube, Face face) {
  cube.tag = TagOf(face);
  // Old tags go first, because FaceOf looks only at the first further tag and PortalsOf would
  // still find the cube by its former pair.
  MyTagsHelperMethods::RemoveAllTags(cube);
  if (face.kind == CubeKind::Portal) MyTagsHelperMethods::AddTag(cube, PairTag(face.pair));
  if (face.kind == CubeKind::JumpD) {
    MyTagsHelperMethods::AddTag(cube, std::string(base::NameOf(face.direction)));
  }
  ShowFace(cube, face);
}

std::vector<Node*> PortalsOf(int pair) { return MyTags::FindObjectsWithMyTag(PairTag(pair)); }

std::string CubeName(Cell cell) { return PlaceholderName(cell) + 'g'; }

Cell CellOf(const Node& cube) {
  const std::string_view name = cube.name;
  const auto cell =
      name.starts_with(kNamePrefix) ? CellOfKey(name.substr(kNamePrefix.size())) : std::nullopt;
  if (!cell) throw std::logic_error("\"" + cube.name + "\" is not named for a cell");
  return *cell;
}

Node& TakeCube(Cell cell, Ground ground, int world, Node& parent) {
  Node& cube = engine::Pool::Shared().Take(art::CubeTemplate(StyleOf(ground), world), parent);
  cube.name = CubeName(cell);
  cube.SetLocalPosition(PositionOf(cell));
  // Turned, so that neighbours do not show the same cracks.
  const int quarter_turns = ground == Ground::Breakable ? cell.row + cell.column : 0;
  // Set even when it is zero, so that a cube from the pool does not depend on its last turn. A
  // breakable cube at row 1, column 2 gets 3 quarter turns, 270 degrees.
  cube.SetLocalRotation(engine::AngleAxis(90.f * quarter_turns, engine::kUp));
  SetFace(cube, {KindOf(ground)});
  return cube;
}

std::vector<engine::Handle<Node>> LayOutCubes(const Level& level, Node& parent) {
  std::vector<engine::Handle<Node>> cubes;
  for (const Cell cell : kAllCells) {
    const Ground ground = level.grid.At(cell);
    if (ground == Ground::Empty) continue;
    Node& cube = TakeCube(cell, ground, level.world, parent);
    // SetFace replaces the ground's tag, so these two cells no longer read back as a ground. A
    // start or home on an empty cell gets no mark, as the loop has skipped it by now; if both were
    // one cell, home would win.
    if (cell == level.start) SetFace(cube, {CubeKind::Start, level.start_direction});
    if (cell == level.home) SetFace(cube, {CubeKind::Home});
    cubes.emplace_back(cube);
  }
  return cubes;
}

void GiveBackCube(Node& cube) {
  // The plain face drops the further tags, hides the mark and switches off the belt, so a tag
  // search no longer finds a cube that lies in the pool.
  SetFace(cube, Face());
  engine::Pool::Shared().Give(cube);
}

Node& AddPlaceholder(Cell cell, Node& parent) {
  Node& placeholder = parent.AddChild(PlaceholderName(cell)).SetLocalPosition(PositionOf(cell));
  // No kind has this tag, so FaceOf gives nothing for a placeholder although its name begins like
  // a cube's.
  placeholder.tag = kPlaceholderTag;
  art::BuildBlankCube(placeholder);
  return placeholder;
}

std::string PlaceholderName(Cell cell) { return std::string(kNamePrefix) + KeyOf(cell); }

bool IsPlaceholder(const Node& node) { return node.tag == kPlaceholderTag; }

void ShakeCube(Node& cube) { motion::ShakePosition(cube, kShake, kShakeTime); }

}  // namespace puzzle
