// The tutorial overlay: a level that brings a new power opens with a short film of how it works.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace puzzle {

class GamePlayAnimationManager : public engine::Component {
 public:
  struct Mapping {
    int Level;
    int World;
    std::string_view AnimationName;
    std::string_view Title;
  };

  engine::Handle<engine::Node> PlaceholderObject;  // The frame that the film plays in.
  engine::Handle<engine::Node> TintPanel;
  engine::Handle<ui::Label> TitleText;
  std::vector<engine::Handle<engine::Node>> AnimationObjects;  // Found by their names.

  bool IsAnimationPanelOpen() const { return open_; }

  // Opens the tutorial of the current level, if it has one.
  void CheckForTutorial();
  void PlayAnimation(const Mapping& tutorial);
  void DisableAnimationPanel();

 private:
  void OnDisable() override { DisableAnimationPanel(); }

  bool open_ = false;
};

}  // namespace puzzle
