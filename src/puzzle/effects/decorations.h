// Small components for scenery and cameras.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace puzzle {

// Turns its node about the node's own up axis.
class EndObjectAnimationManager : public engine::Component {
 public:
  float rotateSpeed = 10;  // Degrees a second.

 private:
  void OnUpdate() override;
};

// Spins its node clockwise, as seen along its forward axis.
class Rotate : public engine::Component {
 public:
  float rotateSpeed = 500;  // Degrees a second.

 private:
  void OnUpdate() override;
};

// Bobs its node around the height `offset`.
class Hover : public engine::Component {
 public:
  float offset = 0;

 private:
  void OnFixedUpdate() override;
};

// Keeps the mesh on its node at a place in the drawing order.
class MeshSortingOrder : public engine::Component {
 public:
  std::string layerName = "Default";
  int order = 0;

 private:
  void OnCreate() override { Apply(); }
  void OnUpdate() override { Apply(); }

  void Apply() const;
};

// Has the camera on its node show the same area on a screen of any shape.
class CameraScaler : public engine::Component {
 public:
  float orthographicSize = 5;
  float aspect = 1.77f;

 private:
  void OnCreate() override;
};

}  // namespace puzzle
