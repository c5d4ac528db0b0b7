#include "puzzle/powers/direction_chooser.h"

#include "art/board/marks.h"

namespace puzzle {
namespace {

constexpr float kHeight = 0.61f;

}  // namespace

void DirectionChooser::Open(engine::Node& cube, CubeKind kind, float size) {
  Close();
  cube_ = cube;
  kind_ = kind;
  // Beside the cube and not on it, so that it shares neither its shake nor its way to the pool.
  dial_ = cube.Parent()->Instantiate(art::ChooserTemplate(MarkOf(kind).value()));
  dial_->SetPosition(cube.Position() + kHeight * engine::kUp).SetScale(size);
}

void DirectionChooser::Close() {
  if (const auto dial = std::exchange(dial_, nullptr)) dial->Destroy();
}

std::optional<DirectionChooser::Choice> DirectionChooser::Choose(const engine::Node& hit) {
  if (!dial_ || !cube_ || !hit.IsWithin(*dial_)) return std::nullopt;
  Close();
  return Choice{cube_, kind_, base::ParseEnum<Direction>(hit.name)};
}

}  // namespace puzzle
