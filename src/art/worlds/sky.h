#pragma once

#include "art/worlds/palette.h"

namespace art {

// A world's backdrop and its sunlight, for one camera: a gradient with distant shapes drifting in
// it. It fills that camera's view behind all else, wherever the camera goes.
class Sky : public engine::Component {
 public:
  // The sky is the new child "Sky" of the camera's node.
  static Sky& AddTo(engine::Node& camera, int world = kDreamVilla);

  // With a `fade`, the new sky comes in over the old one.
  void Show(int world, engine::Seconds fade = 0s);
  int World() const { return world_; }
  // Slides the drifting shapes, as when a map scrolls: about a screen's height for each 1.
  void SetParallax(float shift) { parallax_ = shift; }
  // Leaves out the shapes that lie wholly below this height, from -1 to 1, as the land hides them.
  void SetHorizon(float height) { horizon_ = height; }

 private:
  struct Drifter {
    engine::Handle<engine::Node> node;
    float start = 0;
    float speed = 0;
    float nearness = 0;
    float span = 0;  // It comes round again after this far.
  };

  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }

  void Arrange();

  int world_ = -1;
  float parallax_ = 0;
  float horizon_ = -1;
  engine::Handle<engine::Node> scenery_;
  std::vector<Drifter> drifters_;
};

}  // namespace art
