// The toast. It grows buttons when it has a question.
#include "art/ui/widgets.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "scenes/shell/shared_panels.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/message_box_controller.h"

namespace scenes {
namespace {

// Moves the toast to wherever it hides the least of what the player can press or must read: a
// title first, then the words of a list. No one place is free on every screen, and the screen may
// change under a toast.
class KeepsClear : public engine::Component {
 public:
  // The toast's words, which take fewer lines where it may be wider.
  engine::Handle<ui::Label> text;

 private:
  struct Place {
    ui::Vec2 anchor;
    float inset;  // From the top or the foot of the screen.
    float widest;
  };

  static constexpr float kEdge = 12;
  static constexpr float kAboveDock = 150;
  // At the top it fits between the two halves of the header. Along the foot it may be wide, and so
  // low that it stays clear of the last rows of a list.
  static constexpr float kNarrow = 464;
  static constexpr float kWide = 960;
  // The best liked first.
  static constexpr Place kPlaces[] = {{ui::kTop, kEdge, kNarrow},
                                      {ui::kBottom, kEdge, kWide},
                                      {ui::kBottom, kAboveDock, kNarrow},
                                      {ui::kBottomLeft, kEdge, kNarrow}};

  void OnEnable() override {
    MoveTo(kPlaces[0]);
    StartRoutine(Watch());
  }

  engine::Routine Watch() {
    constexpr auto kLookEvery = 0.2s;
    // In buttons or titles. It does not jump about for the sake of a corner.
    constexpr float kWorthAMove = 0.1f;
    co_await engine::NextFrame();  // It has its size by then.
    for (;;) {
      const std::vector<Spared> spared = AreasToSpare();
      for (const Place& other : kPlaces) {
        if (HiddenFrom(other, spared) < HiddenFrom(place_, spared) - kWorthAMove) MoveTo(other);
      }
      co_await engine::Wait(kLookEvery, engine::Timeline::kReal);
    }
  }

  void MoveTo(const Place& place) {
    place_ = place;
    ui::Rect::Of(node()).Anchor(place.anchor).Margin({kEdge, place.inset}).MaxWidth(place.widest);
  }

  struct Spared {
    ui::Area area;
    ui::Area seen;  // The part of it that is not clipped away.
    float weight;
  };

  std::vector<Spared> AreasToSpare() const {
    // The words of a list are read where they stand, but they matter less than a button.
    constexpr float kListText = 0.5f;
    std::vector<Spared> areas;
    for (const ui::Control* control : engine::FindComponents<ui::Control>()) {
      const ui::Area area = ui::VisibleArea(*control);
      if (area.Empty() || control->node().IsWithin(node())) continue;
      const engine::Node* taker = ui::NodeAt(area.Center());
      const ui::Area whole = ui::ScreenArea(*control);
      if (taker && taker->IsWithin(*control)) areas.push_back({whole, whole, 1});
    }
    // A title takes no touches, so nothing says whether it is covered: a card on top has its own.
    // Nor does the line of what the player holds, which confirms a purchase.
    for (const ui::Label* label : engine::FindComponents<ui::Label>()) {
      if (!IsTitleOrHoldings(label->node()) || label->node().IsWithin(node())) continue;
      const ui::Area words = TextArea(*label);
      if (!ui::VisibleArea(*label).Empty()) areas.push_back({words, words, 1});
    }
    // A list takes touches, so what is uncovered of it answers for its words. Those on buttons
    // are spared with the buttons.
    for (const ui::ScrollView* list : engine::FindComponents<ui::ScrollView>()) {
      if (list->node().IsWithin(node())) continue;
      for (const ui::Label* label : list->node().FindAllBelow<ui::Label>()) {
        if (label->Text().empty() || label->node().FindAbove<ui::Control>() != nullptr) continue;
        const ui::Area words = TextArea(*label);
        const ui::Area seen = ui::VisibleArea(*label).Intersection(words);
        if (seen.Empty()) continue;
        const engine::Node* taker = ui::NodeAt(seen.Center());
        if (taker && taker->IsWithin(list->node())) areas.push_back({words, seen, kListText});
      }
    }
    return areas;
  }

  static bool IsTitleOrHoldings(const engine::Node& label) {
    if (label.name == "Title") return true;
    for (const engine::Node* above = label.Parent(); above; above = above->Parent()) {
      if (above->name == "Holdings") return true;
    }
    return false;
  }

  // A page's title stretches across its bar; only the words need to be seen.
  static ui::Area TextArea(const ui::Label& label) {
    ui::Area area = ui::ScreenArea(label);
    const float width = std::min(label.ContentWidth() * ui::Canvas::Scale(), area.Size().x);
    area.min.x += label.alignment.x * (area.Size().x - width);
    area.max.x = area.min.x + width;
    return area;
  }

  // How much of these areas it would hide there; half of one counts as a half.
  float HiddenFrom(const Place& place, const std::vector<Spared>& areas) const {
    const ui::Vec2 size = SizeAt(place.widest) * ui::Canvas::Scale();
    const ui::Vec2 margin = ui::Vec2(kEdge, place.inset) * ui::Canvas::Scale();
    const ui::Vec2 corner = margin + place.anchor * (engine::ScreenSize() - size - 2.f * margin);
    float hidden = 0;
    for (const auto& [area, seen, weight] : areas) {
      const ui::Area overlap = seen.Intersection({corner, corner + size});
      const ui::Vec2 part = overlap.Size() / area.Size();
      if (!overlap.Empty()) hidden += weight * part.x * part.y;
    }
    return hidden;
  }

  // Its size in units if it were this wide at the most: its words wrap again, and the rest stays.
  ui::Vec2 SizeAt(float widest) const {
    const ui::Rect& toast = ui::Rect::Of(node());
    const ui::Vec2 size = toast.placed().size;
    if (!text || !text->node().Active()) return size;
    const ui::Vec2 shown = text->rect().placed().size;
    const float width = std::min(text->ContentWidth(), shown.x + widest - size.x);
    const float height = size.y - shown.y + text->ContentHeight(width);
    return {size.x - shown.x + width, std::max(height, toast.min_size.y)};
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
  constexpr float kTextSize = 23;
  auto& toast = art::Toast(panel);
  auto& keeps_clear = toast.node().Add<KeepsClear>();
  box.AlertImage = art::Avatar(toast, 56).TakesTouches(false).Hidden();
  box.AlertImageHolder = box.AlertImage->node();
  box.Message = keeps_clear.text = art::ToastText(toast).FontSize(kTextSize);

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
