/*
 * Small builders that several screens share. Follow puts a component on the label's own node,
 * which asks a callback for the text on each late update, so callers need no change events.
 * Showpiece layers a bobbing picture over a gold sunburst, and CloseSharedPanel hands the closing
 * to the common canvas manager.
 */
#include "scenes/store/parts.h"

#include "shell/canvas/common_canvas_manager.h"

namespace scenes {
namespace {

class Follower : public engine::Component {
 public:
  Follower(ui::Label& label, std::function<std::string()> read)
      : label_(label), read_(std::move(read)) {}

 private:
  void OnLateUpdate() override { label_.SetText(read_()); }

  ui::Label& label_;  // On the same node.
  // Called on each late update, so it should be quick, and whatever it captures must last as long
  // as the label.
  std::function<std::string()> read_;
};

}  // namespace

ui::Label& Follow(ui::Label& label, std::function<std::string()> read) {
  label.node().Add<Follower>(label, std::move(read));
  return label;
}

ui::Rect& Showpiece(engine::Node& parent, art::Symbol symbol, float size) {
  constexpr float kRaysReach = 1.55f;
  ui::Rect& stage = art::Stack(parent).Margin({0, art::kTightGap});
  // Added before the picture so that the rays lie behind it. A picture of 220 gets rays of 341.
  art::Sunburst(stage, size * kRaysReach).Get<ui::Image>().tint = art::palette::kGold;
  art::Bobs(art::Image(stage, std::move(symbol), size));
  return stage;
}

ui::Button& BackCorner(art::DialogCard& card) { return art::CornerCross(card, "Back"); }

void CloseSharedPanel() { shell::CommonCanvasManager::Instance().OnCloseButton(true); }

}  // namespace scenes
