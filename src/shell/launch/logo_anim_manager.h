// The first scene: plays the logo with its sound, fades the loading picture in over it, and loads
// the main scene meanwhile.
#pragma once

#include "engine/scene/node.h"

namespace shell {

class LogoAnimManager : public engine::Component {
 public:
  static constexpr char kClip[] = "VonskLogoAnim";

  // Carries an animator with kClip, and an audio source.
  engine::Handle<engine::Node> anim;
  // The part of the logo that makes way for the loading picture.
  engine::Handle<engine::Node> LogoSprite;
  engine::Handle<engine::Node> LoadingImage, ProgressImage;
  float alpha = 0;

 private:
  void OnStart() override;

  engine::Routine LoadMenuLevel(engine::Seconds logo_time);
};

}  // namespace shell
