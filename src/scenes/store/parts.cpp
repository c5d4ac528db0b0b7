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
  std::function<std::string()> read_;
};

}  // namespace

ui::Label& Follow(ui::Label& label, std::function<std::string()> read) {
  label.node().Add<Follower>(label, std::move(read));
  return label;
}

ui::Rect& Showpiece(engine::Node& parent, art::Symbol symbol, float size) {
  constexpr float kRaysReach = 1.7f;
  ui::Rect& stage = art::Stack(parent);
  art::Sunburst(stage, size * kRaysReach).Get<ui::Image>().tint = art::palette::kGold;
  art::Bobs(art::Image(stage, std::move(symbol), size));
  return stage;
}

ui::Button& BackCorner(art::DialogCard& card) {
  return art::IconButton(card, "Back", art::Icon::kBack).Anchor(ui::kTopLeft).Offset(-16, 20);
}

void CloseSharedPanel() { shell::CommonCanvasManager::Instance().OnCloseButton(true); }

}  // namespace scenes
