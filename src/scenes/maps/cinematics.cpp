// The worlds' cinematics, with the bars, the skip button and the fade that they share.
#include "art/maps/cinematics.h"

#include <cmath>

#include "art/maps/signs.h"
#include "art/worlds/palette.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "scenes/maps/maps.h"
#include "shell/launch/loading_manager.h"
#include "shell/maps/cinematic_manager.h"

namespace scenes {
namespace {

using engine::Node;

// A film is seen once on a device, so it is not built until it is shown.
class UnbuiltFilm : public engine::Component {
 public:
  explicit UnbuiltFilm(int world) : world_(world) {}

 private:
  // Runs when the film's node first becomes active. The film's camera is then limited to the
  // cinematic layer and given its place in the drawing order.
  void OnCreate() override {
    engine::Camera& camera = art::BuildCinematic(node(), world_);
    camera.order = kCinematicOrder;
    camera.layers = engine::LayerMask(kCinematicLayer);
  }

  int world_;
};

Node& AddSkipButton(Node& eye) {
  Node& button = art::AddSkipButton(eye);
  button.tag = shell::CinematicManager::kSkipButtonTag;
  // Detach lets the subscription go on after this statement. The button carries the component that
  // it listens to, so the captured reference lasts as long as the touches do. The punch is
  // negative, so the button shrinks by 15 percent and springs back.
  button.Add<shell::CinematicTouches>()
      .Pressed.Subscribe([&button] { motion::PunchScale(button, engine::Vec3(-0.15f), 0.4s); })
      .Detach();
  return button;
}

Node& AddFadePanel(Node& canvas) {
  // Lets touches through, so the skip button can still be used during a fade.
  auto& cover = ui::Add<ui::Box>(canvas, "FadePanel").Fill().TakesTouches(false).Hidden();
  cover.node().Add<shell::FadePanelScript>().fadeTime = 0.6s;
  return cover;
}

}  // namespace

void BuildCinematics(const MenuHalf& half) {
  constexpr float kBarsDepth = 11;
  Node& eye = half.camera.node();
  auto& manager = eye.Add<shell::CinematicManager>();
  manager.MenuCanvas = half.canvas;
  manager.SkipButton = AddSkipButton(eye);
  manager.FadePanel = AddFadePanel(half.canvas);
  // At depth d the camera sees d * tan(field / 2) above and below its middle, and the bars are
  // scaled to that. With a field of 60 degrees it would be 11 * 0.577, about 6.35. Changing the
  // depth alone keeps the bars at the edges.
  manager.PlaceholderObject =
      art::AddLetterbox(eye)
          .SetLocalPosition({0, 0, kBarsDepth})
          .SetScale(kBarsDepth * std::tan(engine::Radians(kMenuFieldOfView) / 2));

  for (int world = 0; world < art::kWorldCount; ++world) {
    // Must start inactive, or UnbuiltFilm would build every world's film along with the menu. A
    // film's place in CinematicObjects is its world's number.
    Node& film = half.root.AddInactiveChild("Cinematic" + std::to_string(world));
    film.SetLayer(kCinematicLayer).Add<UnbuiltFilm>(world);
    // Ties the shared bars to this film, so PlaceholderObject has to be set before the loop.
    film.Add<ShownAlong>(*manager.PlaceholderObject);
    manager.CinematicObjects.emplace_back(film);
  }
}

}  // namespace scenes
