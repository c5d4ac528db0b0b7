// For screens on a device whose back key makes a close button needless.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class CloseButtonVisibilityManager : public engine::Component {
 public:
  engine::Handle<engine::Node> CloseButton;

 protected:
  void OnEnable() override { CloseButton->SetActive(false); }
};

// Also moves the level's label into the room that the button leaves.
class CloseButtonGamePlayManager : public CloseButtonVisibilityManager {
 public:
  engine::Handle<engine::Node> LevelText;

  void SetPositionAndroid() { LevelText->SetLocalPosition(kInButtonsPlace); }
  void SetPositioniOS() { LevelText->SetLocalPosition(kBesideButton); }

 private:
  static constexpr engine::Vec3 kInButtonsPlace{14.7f, -9.7f, 0};
  static constexpr engine::Vec3 kBesideButton{94, -9.7f, 0};

  void OnEnable() override {
    CloseButtonVisibilityManager::OnEnable();
    SetPositionAndroid();
  }
};

}  // namespace puzzle
