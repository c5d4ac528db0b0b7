#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace challenges {

// The arrows at the level map's edges that point to a challenge block which is out of sight. It
// sits beside the map's LevelInputController.
class ChallengeIndicator : public engine::Component {
 public:
  engine::Handle<engine::Camera> lCam;
  engine::Handle<engine::Node> IndicatorLeft, IndicatorRight;

  // Where the arrows stand: parts of the screen's width and height, and a distance from the camera.
  float LeftPadding = 0.1f;
  float RightPadding = 0.9f;
  float HeightPadding = 0.65f;
  float DistanceInZAxis = 18;
  // Between these parts of the screen's width the block is in sight.
  float leftScreenBound = 0;
  float rightScreenBound = 1;

  static bool AcceptedChallengesPresent();
  void MoveToCurrentChallengePosition();

 private:
  void OnLateUpdate() override;
  void Place(engine::Node& arrow, bool shown, float across) const;
};

}  // namespace challenges
