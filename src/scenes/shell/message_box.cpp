// The toast. It grows buttons when it has a question.
#include "art/ui/widgets.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "scenes/shell/shared_panels.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/message_box_controller.h"

namespace scenes {
namespace {

// Moves the toast to wherever it hides the least of what the player can press or must read first, a
// title. No one place is free on every screen, and the screen may change under a toast.
class KeepsOffButtons : public engine::Component {
  struct Place {
    ui::Vec2 anchor;
    float inset;  // From the top or the foot of the screen.
  };

  static constexpr float kEdge = 12;
  static constexpr float kAboveDock = 150;
  // The best liked first.
  static constexpr Place kPlaces[] = {
      {ui::kTop, kEdge}, {ui::kBottom, kEdge}, {ui::kBottom, kAboveDock}, {ui::kBottomLeft, kEdge}};

  void OnEnable() override {
    MoveTo(kPlaces[0]);
    StartRoutine(Watch());
  }

  engine::Routine Watch() {
    constexpr auto kLookEvery = 0.2s;
    // In buttons. It does not jump about for the sake of a corner.
    constexpr float kWorthAMove = 0.1f;
    co_await engine::NextFrame();  // It has its size by then.
    for (;;) {
      const std::vector<ui::Area> buttons = AreasToSpare();
      for (const Place& other : kPlaces) {
        if (HiddenFrom(other, buttons) < HiddenFrom(place_, buttons) - kWorthAMove) MoveTo(other);
      }
      co_await engine::Wait(kLookEvery, engine::Timeline::kReal);
    }
  }

  void MoveTo(const Place& place) {
    place_ = place;
    ui::Rect::Of(node()).Anchor(place.anchor).Margin({kEdge, place.inset});
  }

  std::vector<ui::Area> AreasToSpare() const {
    std::vector<ui::Area> areas;
    for (const ui::Control* control : engine::FindComponents<ui::Control>()) {
      const ui::Area area = ui::VisibleArea(*control);
      if (area.Empty() || control->node().IsWithin(node())) continue;
      const engine::Node* taker = ui::NodeAt(area.Center());
      if (taker && taker->IsWithin(*control)) areas.push_back(ui::ScreenArea(*control));
    }
    // A title takes no touches, so nothing says whether it is covered: a card on top has its own.
    for (const ui::Label* label : engine::FindComponents<ui::Label>()) {
      if (label->node().name != "Title" || label->node().IsWithin(node())) continue;
      if (!ui::VisibleArea(*label).Empty()) areas.push_back(TextArea(*label));
    }
    return areas;
  }

  // A page's title stretches across its bar; only the words need to be seen.
  static ui::Area TextArea(const ui::Label& label) {
    ui::Area area = ui::ScreenArea(label);
    const float width = std::min(label.ContentWidth() * ui::Canvas::Scale(), area.Size().x);
    area.min.x += label.alignment.x * (area.Size().x - width);
    area.max.x = area.min.x + width;
    return area;
  }

  // How many of the buttons it would hide there; half a button counts as a half.
  float HiddenFrom(const Place& place, const std::vector<ui::Area>& buttons) const {
    const ui::Vec2 size = ui::Rect::Of(node()).placed().size * ui::Canvas::Scale();
    const ui::Vec2 margin = ui::Vec2(kEdge, place.inset) * ui::Canvas::Scale();
    const ui::Vec2 corner = margin + place.anchor * (engine::ScreenSize() - size - 2.f * margin);
    float hidden = 0;
    for (const ui::Area& button : buttons) {
      const ui::Area overlap = button.Intersection({corner, corner + size});
      const ui::Vec2 part = overlap.Size() / button.Size();
      if (!overlap.Empty()) hidden += part.x * part.y;
    }
    return hidden;
  }

  Place place_ = kPlaces[0];
};

}  // namespace

void BuildMessageBox(shell::CommonCanvasManager& canvas) {
  using shell::MessageBoxController;
  engine::Node& panel = *canvas.NotificationPanel;
  // The box switches this on only while it waits for an answer.
  ui::PointerEvents::Of(panel).TakesTouches();

  auto& box = panel.Add<MessageBoxController>();
  // It fits between the two halves of the header.
  constexpr float kWidest = 464;
  constexpr float kTextSize = 23;
  auto& toast = art::Toast(panel).MaxWidth(kWidest);
  toast.node().Add<KeepsOffButtons>();
  box.AlertImage = art::Avatar(toast, 56).TakesTouches(false).Hidden();
  box.AlertImageHolder = box.AlertImage->node();
  box.Message = art::ToastText(toast).FontSize(kTextSize);

  const auto answer = [&](std::string text, bool positive) -> engine::Node& {
    return art::SmallButton(toast, std::move(text),
                            positive ? art::Tone::kPrimary : art::Tone::kDanger)
        .OnClick(box, positive ? &MessageBoxController::SetResultTrue
                               : &MessageBoxController::SetResultFalse);
  };
  box.CancelButton = answer("Cancel", false);
  box.NoButton = answer("No", false);
  box.OkButton = answer("OK", true);
  box.YesButton = answer("Yes", true);
}

}  // namespace scenes
