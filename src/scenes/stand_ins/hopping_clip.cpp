/*
 * Draws one frame of a short animation purely from the time it is given, and keeps no other state.
 * Draw turns the seconds into a count of hops, whose whole part says which cube was reached last
 * and whose fraction says how far the present leap has come. The cubes, Pimo and the heart all
 * derive their places from that count, so any moment can be drawn directly. The drawing order sets
 * what covers what, with the sky first and the heart last.
 */
#include "scenes/stand_ins/hopping_clip.h"

#include <algorithm>
#include <cmath>

#include "art/ui/icons.h"

namespace scenes {
namespace {

using engine::kPi;
using render::Texture;
using ui::Area;
using ui::Vec2;

// Six hops of 0.72 seconds take 4.32 seconds, which leaves 1.68 of the clip's 6 for the heart.
// More or slower hops eat into that.
constexpr int kHops = 6;
constexpr float kHopSeconds = 0.72f;
constexpr float kHopHeight = 110;
constexpr float kStride = 156;
constexpr float kCubeSize = 128;
constexpr float kPimoSize = 170;
constexpr float kHeartSize = 96;
constexpr int kStars = 8;

// The middle of a cube's top. A cube dips as Pimo lands on it.
Vec2 CubeTop(float index, float hops) {
  // Zero until Pimo lands, then up to 1 within half a hop. For cube 2 at 2.25 hops it is 0.5,
  // where the dip is deepest at 12 units. At 2.5 the cube is level again.
  const float since_landing = engine::Clamp01(2 * (hops - index));
  return {(index - kHops / 2.f) * kStride,
          -110 + 22 * std::sin(index * 1.3f) - 12 * std::sin(since_landing * kPi)};
}

void DrawPimo(render::DrawList& list, float hops) {
  // Past the last cube Pimo goes on hopping for joy, on the spot.
  const float height = std::sin((hops - std::floor(hops)) * kPi);
  const Vec2 feet = CubeTop(std::min<float>(hops, kHops), hops) + Vec2(0, height * kHopHeight - 14);
  // Stretch runs from 0.88 on the ground to 1.06 at the top, and the width takes its reciprocal so
  // that the area stays the same. The max keeps a rounding error below zero away from the square
  // root.
  const float stretch = 0.88f + 0.18f * std::sqrt(std::max(height, 0.f));
  const Vec2 size = kPimoSize * Vec2(1 / stretch, stretch);
  list.AddPicture(Area::Around(feet + Vec2(0, size.y / 2), size), Texture::Asset("shell/pimo.svg"));
}

// It waits on the last cube, and leaps up among stars when Pimo gets there.
void DrawHeart(render::DrawList& list, float hops) {
  // Goes from 0 at 5.6 hops to 1 at 6.6, so the heart begins to rise shortly before Pimo lands at
  // 6.
  const float found = glm::smoothstep(0.f, 1.f, hops - kHops + 0.4f);
  // Passing zero hops leaves out the dip of the last cube, so the waiting heart only bobs.
  const Vec2 waiting = CubeTop(kHops, 0) + Vec2(0, 70 + 8 * std::sin(hops * kPi));
  const Vec2 center = glm::mix(waiting, Vec2(0, 90), found);
  for (int star = 0; star < kStars && found > 0; ++star) {
    const float angle = 2 * kPi * star / kStars + hops / 2;
    const Vec2 place = center + 140 * found * Vec2(std::cos(angle), std::sin(angle));
    list.AddPicture(Area::Around(place, Vec2(44 * found)),
                    art::Symbol(art::Picture::kStar).texture);
  }
  list.AddPicture(Area::Around(center, Vec2(kHeartSize * (1 + found))),
                  art::Symbol(art::Picture::kHeart).texture);
}

}  // namespace

void HoppingClip::Draw(render::DrawList& list, const Area& area) const {
  const float hops = time.count() / kHopSeconds;
  list.AddPicture(area, Texture::Asset("shell/sky.svg"));
  // Six hops need seven cubes, hence the inclusive bound.
  for (int cube = 0; cube <= kHops; ++cube) {
    const Vec2 center = CubeTop(cube, hops) - Vec2(0, 0.3f * kCubeSize);
    list.AddPicture(Area::Around(center, Vec2(kCubeSize)), Texture::Asset("store/grass_cube.svg"));
  }
  DrawPimo(list, hops);
  DrawHeart(list, hops);
}

}  // namespace scenes
