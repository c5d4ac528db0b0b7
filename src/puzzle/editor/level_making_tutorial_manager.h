// The editor's tutorial. It opens by itself on the first visit, and after that from its button.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class LevelMakingTutorialManager : public engine::Component {
 public:
  engine::Handle<engine::Node> CubeHolder;
  engine::Handle<engine::Node> TutorialBackPanel;  // The card.
  engine::Handle<engine::Node> TutorialPanel;      // The film that plays over it.
  engine::Handle<engine::Node> PlayTutorialButton;

  bool IsTutorialOn() const { return TutorialPanel->ActiveSelf(); }
  void EnableAnimation() { Show(true); }
  void DisableAnimation() { Show(false); }

  // The buttons.
  void OnEnableTutorial() { EnableAnimation(); }
  void OnSkipTutorial() { DisableAnimation(); }

 private:
  void OnStart() override;

  void Show(bool shown);
};

}  // namespace puzzle
