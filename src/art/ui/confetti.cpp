/*
 * Draws a shower of paper as a function of its age alone. OnEnable notes the time and picks each
 * scrap's path, colour and flutter; Draw works out every position from those and changes nothing,
 * so showing the node again starts a new shower.
 */
#include "art/ui/confetti.h"

#include <array>
#include <cmath>

#include "art/ui/layout.h"
#include "base/random.h"

namespace art {
namespace {

using base::RandomFloat;
using ui::Vec2;

constexpr std::array kColors{palette::kGold,  palette::kPink,   palette::kBlue,
                             palette::kGreen, palette::kOrange, palette::kPaper};
constexpr int kScraps = 120;
constexpr Vec2 kScrapSize{9, 16};
constexpr float kDrag = 2.2f;
constexpr float kSinking = 190;  // Units a second, once the air has braked it.
constexpr float kFadeTime = 0.6f;

// Two bursts, one from each lower corner.
class ConfettiLook : public ui::Element {
 public:
  void Draw(render::DrawList& list, const ui::Area& area) const override {
    const auto age = static_cast<float>(engine::Time().real_now - shown_at_);
    // Full until 2.9 s, half at 3.2 s, and exactly 0 from 3.5 s on, when nothing more is drawn.
    const float opacity = engine::Clamp01((kConfettiTime.count() - age) / kFadeTime);
    if (opacity == 0) return;
    // The throw slows as it goes: 67% of the way after 0.5 s, 89% after 1 s.
    const float flown = 1 - std::exp(-kDrag * age);
    for (const Scrap& scrap : scraps_) {
      const float flutter = scrap.phase + scrap.flutter * age;
      const Vec2 thrown = engine::Lerp(scrap.from, scrap.to, flown) * area.Size();
      // Sinking is held back by `flown` too: about 4 units after 0.1 s, 169 after 1 s.
      const Vec2 drifted(14 * std::sin(flutter / 2), -kSinking * age * flown);
      const Vec2 size = kScrapSize * Vec2(1.2f + 0.5f * std::cos(flutter / 3),
                                          0.15f + std::abs(std::sin(flutter)));
      list.AddBox(ui::Area::Around(area.min + thrown + drifted, size),
                  {.color = scrap.color.WithAlpha(opacity), .corners = 3});
    }
  }

 private:
  struct Scrap {
    Vec2 from, to;  // As parts of the area.
    engine::Color color;
    float phase, flutter;
  };

  void OnEnable() override {
    shown_at_ = engine::Time().real_now;
    for (int i = 0; Scrap & scrap : scraps_) {
      const float side = i % 2;
      // A burst stays in its own half, ending 0.02 to 0.45 in from its side. Halving `i` gives
      // both corners every colour; with six colours, `i` alone would give each corner only three.
      scrap = {.from = {side, 0},
               .to = {std::abs(side - RandomFloat(0.02f, 0.45f)), RandomFloat(0.55f, 1.35f)},
               .color = kColors[i / 2 % kColors.size()],
               .phase = RandomFloat(0, 2 * engine::kPi),
               .flutter = RandomFloat(5, 10)};
      ++i;
    }
  }

  std::array<Scrap, kScraps> scraps_{};
  double shown_at_ = 0;
};

}  // namespace

engine::Node& Confetti(engine::Node& parent) {
  return Layer(parent, "Confetti").Anchor(ui::kCenter).node().Add<ConfettiLook>();
}

}  // namespace art
