/*
 * Builds the launch scene as a tree of nodes and describes its motion as one clip, without playing
 * it. The blocks of the wordmark drop in one after another, then the mascot pops up below them.
 * Key times are fractions of the clip, so a new length rescales the whole dance. The manager on
 * the canvas gets the logo, which starts hidden, the mascot, the title picture and the progress
 * dots.
 */
#include "scenes/shell/logo_scene.h"

#include "art/ui/widgets.h"
#include "engine/audio/source.h"
#include "engine/motion/animator.h"
#include "scenes/shell/title_art.h"
#include "shell/launch/logo_anim_manager.h"

namespace scenes {
namespace {

using engine::Node;
using motion::Ease;

constexpr auto kLogoTime = 1.5s;
// As parts of that time.
constexpr float kBetweenBlocks = 0.07f;
// Of 1.5 s this is 0.3 s. A block settles 0.26 after it lands, so block i rests at 0.07 * (i + 1)
// + 0.46, which is 0.88 for the sixth. An eighth block would reach 1.02, past the closing key at
// 1.
constexpr float kFall = 0.2f;

// Falls from above the screen at `start`, squashes, hops once and comes to rest.
motion::Track Tumble(float start, float spin) {
  const motion::Pose aloft{.shift = {0, 420, 0}, .turn = {0, 0, spin}, .opacity = 0};
  const float landing = start + kFall;
  return motion::Keys({{0, aloft},
                       {start, aloft},
                       {landing, {}, Ease::kInQuad},
                       {landing + 0.04f, {.shift = {0, -16, 0}, .scale = {1.18f, 0.78f, 1}}},
                       {landing + 0.14f, {.shift = {0, 34, 0}, .scale = {0.95f, 1.06f, 1}}},
                       {landing + 0.26f, {}, Ease::kOutBounce},
                       {1, {}}});
}

Node& BuildLogo(Node& canvas) {
  Node& logo = art::Layer(canvas, "Logo").Hidden();
  auto& clip = logo.Add<motion::Animator>().AddClip(shell::LogoAnimManager::kClip, kLogoTime);

  auto& pimo = art::Stack(art::Layer(logo, "Mascot")).Offset(0, -110);
  art::Sunburst(pimo, 620).Get<ui::Image>().tint = art::palette::kGold;
  art::Image(pimo, ui::Sprite::Asset("shell/pimo.svg"), 280);
  const motion::Pose away{.shift = {0, -130, 0}, .scale = engine::Vec3(0)};
  clip.Move(pimo, motion::Keys({{0, away}, {0.6f, away}, {0.85f, {}, Ease::kOutBack}, {1, {}}}));

  const Node& word = BuildWordmark(logo);
  for (int i = 0; i < word.ChildCount(); ++i) {
    // Counting from i + 1 keeps the first start at 0.07, apart from the key at 0. Neighbours spin
    // opposite ways.
    clip.Move(word.Child(i), Tumble(kBetweenBlocks * (i + 1), i % 2 == 0 ? 50 : -50));
  }

  logo.Add<audio::Source>(audio::Clip{"logo"});
  return logo;
}

}  // namespace

void BuildLogoScene(Node& scene) {
  scene.AddChild("Camera").Add<engine::Camera>();
  Node& canvas = art::Canvas(scene, "LogoCanvas");
  ui::Add<ui::Box>(
      canvas, "Background",
      render::BoxStyle{.color = engine::Rgb(0xBFE6FF), .bottom_color = art::palette::kCream})
      .Fill();

  auto& manager = canvas.Add<shell::LogoAnimManager>();
  manager.anim = BuildLogo(canvas);
  // Looked up by name, so it must match the layer made in BuildLogo.
  manager.LogoSprite = manager.anim->Child("Mascot");
  manager.LoadingImage = BuildTitlePicture(canvas).node();
  manager.ProgressImage = BuildTitleProgress(canvas).Hidden().node();
}

}  // namespace scenes
