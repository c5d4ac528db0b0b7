#include "cardtable/table_util.h"
#include "engine/scene/find.h"

#include <array>
#include <functional>
#include <string>

#include "cardtable/view_controller.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

using state::Const;

struct PositionLook {
  int card_angle;
  float card_clipping;
  float label_left, label_right;
};

// Position 1, mine, clips its cards further in while I sit.
constexpr float kMyCardClipping = 0.73f;
// The row of position p stands at p - 1, and in each row the left bound is below the right one.
constexpr std::array<PositionLook, Util::kPositions> kLooks{{
    {20, 0.84f, -0.47f, 0.47f},
    {30, 0.96f, -1.87f, -1.23f},
    {130, 2.18f, -1.69f, -1.04f},
    {-130, 2.18f, 1.005f, 1.67f},
    {-45, 0.96f, 1.21f, 1.83f},
}};

const PositionLook* LookAt(int position) {
  return position >= 1 && position <= Util::kPositions ? &kLooks[position - 1] : nullptr;
}

struct Seating {
  int mine = 0;   // 0 while I watch.
  int count = 0;  // Seats at the table.
};

Seating Current() {
  const VonskGameViewController* controller = VonskGameViewController::getInstance();
  // Zeros read as watching, so both index conversions then hand back the index they were given,
  // without a range check.
  if (!controller) return {};
  Seating seating{controller->getMyIndex(), controller->m_maxPlayers};
  // A seat of mine that the table does not have counts as none.
  if (seating.mine > seating.count) seating.mine = 0;
  return seating;
}

// Shifts by count once at most, which is enough: the callers' sums lie between 2 - count and 2 *
// count - 1.
int Wrap(int index, int count) {
  if (index > count) return index - count;
  if (index <= 0) return index + count;
  return index;
}

engine::Node* Marker(const engine::Node* parent, const std::string& name) {
  return parent ? parent->FindChild(name) : nullptr;
}

}  // namespace

namespace {

// Goes depth first and tests a node before its children, so of several matches the first in tree
// order wins.
engine::Node* Walk(engine::Node& node, const std::function<bool(const engine::Node&)>& wanted) {
  if (wanted(node)) return &node;
  for (const auto& child : node.Children()) {
    if (engine::Node* found = Walk(*child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

engine::Node* Util::FindTagged(std::string_view tag) {
  return Walk(engine::SceneRoot(), [tag](const engine::Node& node) { return node.tag == tag; });
}

engine::Node* Util::FindNamed(std::string_view name) {
  return Walk(engine::SceneRoot(), [name](const engine::Node& node) { return node.name == name; });
}

int Util::getRelativeIndex(int index) {
  const Seating seating = Current();
  if (seating.mine <= 0) return index;
  if (index < 1 || index > seating.count) return 0;
  // With five seats and mine at 3, seat 3 gives 1, seat 5 gives 3, and seat 1 gives -1, which
  // wraps to 4.
  return Wrap(index + 1 - seating.mine, seating.count);
}

int Util::getAbsoluteIndex(int index) {
  const Seating seating = Current();
  if (seating.mine <= 0) return index;
  if (index < 1 || index > seating.count) return 0;
  // Undoes getRelativeIndex: with five seats and mine at 3, position 4 gives 6, which wraps to
  // seat 1.
  return Wrap(index + seating.mine - 1, seating.count);
}

int Util::getTableCardRotationAngle(int relativeIndex) {
  const PositionLook* look = LookAt(relativeIndex);
  return look ? look->card_angle : 0;
}

float Util::getCardClippingValue(int relativeIndex) {
  const PositionLook* look = LookAt(relativeIndex);
  if (!look) return 0;
  return relativeIndex == 1 && Current().mine > 0 ? kMyCardClipping : look->card_clipping;
}

void Util::getPlayerChipsNameClippingValue(int relativeIndex, float& left, float& right) {
  const PositionLook* look = LookAt(relativeIndex);
  left = look ? look->label_left : 0;
  right = look ? look->label_right : 0;
}

std::optional<engine::Vec3> Util::getPlayerPositionAt(int index) {
  const engine::Node* marker = engine::FindByName("Pos" + std::to_string(index));
  if (!marker) return std::nullopt;
  return marker->Position();
}

void Util::resetChipsPos(int index, int targetPos) {
  engine::Node* stack = FindNamed(Const::GO_PLAYER_CHIPS_STACK + std::to_string(index));
  const engine::Node* target = FindNamed(Const::GO_CHIPS_POS + std::to_string(targetPos));
  if (!stack || !target) return;
  stack->SetPosition(target->Position());
  stack->SetRotation(target->Rotation());
}

void Util::resetCardPos(const engine::Node* playerCardParent,
                        const engine::Node* playerCardParentPos, int index, int targetPos) {
  engine::Node* cards = Marker(playerCardParent, Const::GO_PLAYER_CARDS + std::to_string(index));
  const engine::Node* target =
      Marker(playerCardParentPos, Const::GO_PLAYER_CARDS_POS + std::to_string(targetPos));
  if (!cards || !target) return;
  cards->SetPosition(target->Position());
  // Unlike the chips, the cards take only their place from the marker. Their rotation is the
  // position's own angle about the up axis.
  const auto angle = static_cast<float>(getTableCardRotationAngle(targetPos));
  cards->SetRotation(engine::AngleAxis(angle, engine::kUp));
}

bool Util::IsTournament() {
  const VonskGameViewController* controller = VonskGameViewController::getInstance();
  return controller && controller->isTournament();
}

}  // namespace cardtable
