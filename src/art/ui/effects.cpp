#include "art/ui/effects.h"

#include <cmath>

#include "art/ui/indicators.h"
#include "engine/motion/tween.h"

namespace art {
namespace {

using engine::Node;
using engine::Seconds;
using engine::Vec3;
using motion::Ease;

// Plays `pose` from 0 to 1 whenever its node is shown.
class Entrance : public engine::Component {
 public:
  Entrance(std::string kind, Seconds time, Ease ease, Seconds delay,
           std::function<void(float)> pose)
      : kind_(std::move(kind)), time_(time), ease_(ease), delay_(delay), pose_(std::move(pose)) {}

 private:
  void OnEnable() override {
    pose_(0);
    motion::Tween(node(), kind_, time_, pose_,
                  {.ease = ease_, .delay = delay_, .timeline = engine::Timeline::kReal});
  }

  std::string kind_;
  Seconds time_;
  Ease ease_;
  Seconds delay_;
  std::function<void(float)> pose_;
};

// Gives `pose` an angle that goes once round in every period.
class Cycle : public engine::Component {
 public:
  Cycle(Seconds period, std::function<void(float)> pose)
      : period_(period.count()), pose_(std::move(pose)) {}

 private:
  void OnUpdate() override {
    phase_ = std::fmod(phase_ + engine::Time().real_delta / period_, 1.f);
    pose_(phase_ * 2 * engine::kPi);
  }

  float period_;
  std::function<void(float)> pose_;
  float phase_ = 0;
};

// Keeps a node a changing distance from wherever else it is put.
auto Displacer(Node& node) {
  return [&node, last = std::make_shared<Vec3>(0)](engine::Vec2 offset) {
    node.SetLocalPosition(node.LocalPosition() - *last + Vec3(offset, 0));
    *last = Vec3(offset, 0);
  };
}

// One ray many times: a picture of them all, as large as the screen, takes a tenth of a second to
// rasterise. They turn slowly, and their turn alone never asks for every frame to be drawn.
void PaintRays(render::DrawList& list, const ui::Area& area, engine::Color tint) {
  constexpr int kRays = 12;
  const render::TexturePtr ray = render::Texture::Asset("pictures/sunray.svg");
  const engine::Vec2 size = ray->Size() / ray->Size().y * area.Size().y / 2.f;
  const render::DrawList::State upright_state = list.state;
  const render::Transform2D upright = list.state.transform;
  list.state.ambient = true;
  for (int i = 0; i < kRays; ++i) {
    const float sine = std::sin(2 * engine::kPi * i / kRays);
    const float cosine = std::cos(2 * engine::kPi * i / kRays);
    list.state.transform = {upright.x_axis * cosine + upright.y_axis * sine,
                            upright.y_axis * cosine - upright.x_axis * sine,
                            upright(area.Center())};
    list.AddPicture({{-size.x / 2, 0}, {size.x / 2, size.y}}, ray, {.tint = tint});
  }
  list.state = upright_state;
}

}  // namespace

void PopsIn(Node& node, Seconds delay) {
  node.Add<Entrance>("pop", 0.26s, Ease::kOutBack, delay, [&node](float t) {
    node.SetScale(std::lerp(0.8f, 1.f, t));
    node.opacity = engine::Clamp01(2 * t);
  });
}

void FadesIn(Node& node) {
  node.Add<Entrance>("fade", 0.14s, Ease::kOutQuad, 0s, [&node](float t) { node.opacity = t; });
}

void SlidesIn(Node& node, engine::Vec2 offset) {
  node.Add<Entrance>("slide", 0.26s, Ease::kOutCubic, 0s,
                     [offset, displace = Displacer(node)](float t) { displace(offset * (1 - t)); });
}

void Pulses(Node& node) {
  node.Add<Cycle>(1.3s, [&node](float angle) { node.SetScale(1.03f - 0.03f * std::cos(angle)); });
}

void Bobs(Node& node, float height) {
  node.Add<Cycle>(2.2s, [height, displace = Displacer(node)](float angle) {
    displace({0, height * std::sin(angle)});
  });
}

Node& Sunburst(Node& parent, float size) {
  Node& rays =
      Image(parent, ui::Sprite("Sunburst", PaintRays), size).Named("Sunburst").Anchor(ui::kCenter);
  rays.Add<Cycle>(24s, [&rays](float angle) {
    rays.SetLocalRotation(engine::Euler(0, 0, -angle * 180 / engine::kPi));
  });
  return rays;
}

}  // namespace art
