#pragma once

#include "engine/scene/node.h"

namespace engine {

inline constexpr unsigned kAllLayers = ~0u;
constexpr unsigned LayerMask(int layer) { return 1u << layer; }

// Looks along its node's +z, with +x to the right. Screen points are pixels from the bottom left.
class Camera : public Listed<Camera> {
 public:
  enum class Clear { kColor, kDepthOnly };

  bool orthographic = false;
  float half_height = 5;     // Orthographic.
  float field_of_view = 60;  // Perspective: degrees from the bottom to the top.
  float aspect = 0;          // Width over height; 0 follows the screen.
  float near_plane = 0.3f;
  float far_plane = 200;

  // Cameras draw from the lowest order to the highest.
  int order = 0;
  Clear clear = Clear::kColor;
  Color background = kBlack;
  unsigned layers = kAllLayers;

  // See MainCameraNode. Null when there is none.
  static Camera* Main();

  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;

  // In each of these z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  // The viewport runs from 0 to 1 each way.
  static Vec2 ScreenToViewport(Vec2 pixel);
  Ray RayThrough(Vec2 pixel) const;

 private:
  // Half the width and height that the camera sees at `depth`.
  Vec2 HalfExtent(float depth) const;
};

}  // namespace engine
