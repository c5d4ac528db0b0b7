/*
 * Shapes the card table, its chips and cards, and the seats' badges out of coloured outlines. Flat
 * pieces of the table are laid down and raised by a few thousandths over one another, while the
 * seats' pieces stay upright and are layered in z, nearer ones at a smaller z. Without these gaps
 * the layers would flicker. The models have origins of their own and are placed by the caller;
 * only AddTableText touches the scene.
 */
#include "art/table/table_models.h"

#include <array>
#include <cmath>

#include "art/kit/shapes.h"
#include "art/ui/theme.h"

namespace art {
namespace {

using engine::Color;
using engine::Rgb;
using engine::Vec2;

constexpr Color kFelt = Rgb(0x2E9E6B);
constexpr Color kFeltEdge = Rgb(0x1F7A55);
constexpr Color kRim = Rgb(0x7A4BD6);
constexpr Color kRimLight = Rgb(0x9C78F2);
constexpr Color kWood = Rgb(0x8A5A3C);
constexpr float kChip = 0.05f;  // Thickness.
constexpr float kChipRadius = 0.22f;

// A unit circle stretched along both axes, so scaling the half sizes by one factor gives a border
// that is wider along the longer axis.
Outline Oval(float half_width, float half_depth, int corners = 48) {
  Outline oval = Circle(1, corners);
  for (Vec2& point : oval) point *= Vec2(half_width, half_depth);
  return oval;
}

// Centred on its origin, so the faces are kChip / 2 above and below. The pale disc and the smaller
// coloured one over it leave a ring about 0.026 wide on the upper face.
Model Chip(Color color) {
  return Cylinder(kChipRadius, kChip, 0.01f, 16).Colored(color) +
         Laid(Flat(Circle(kChipRadius * 0.62f, 16)))
             .Colored(palette::kPaper)
             .At(0, kChip / 2 + 0.002f, 0) +
         Laid(Flat(Circle(kChipRadius * 0.5f, 16))).Colored(color).At(0, kChip / 2 + 0.004f, 0);
}

constexpr std::array<Color, 4> kChipColors{palette::kRed, palette::kBlue, palette::kGold,
                                           palette::kViolet};

}  // namespace

Model CardTable() {
  const Outline felt = Oval(kTableHalfWidth, kTableHalfDepth);
  const Model top = Laid(Flat(felt)).Painted([](engine::Vec3 position, engine::Vec3) {
    // Lighter towards the middle, as under a lamp.
    const float reach = std::hypot(position.x / kTableHalfWidth, position.z / kTableHalfDepth);
    return engine::Lerp(kFelt, kFeltEdge, std::clamp(reach * reach, 0.f, 1.f));
  });
  // The line is a pale oval with a smaller one of felt laid over it. What stays visible is about
  // 0.046 wide at the ends of the table and 0.039 at its long sides.
  const Model line =
      Laid(Flat(Oval(kTableHalfWidth * 0.72f, kTableHalfDepth * 0.62f)))
          .Colored(engine::Lerp(kFelt, palette::kPaper, 0.18f))
          .At(0, 0.004f, 0) +
      Laid(Flat(Oval(kTableHalfWidth * 0.71f, kTableHalfDepth * 0.605f)))
          .Painted([](engine::Vec3 position, engine::Vec3) {
            // The same shading as the table top's, measured from the whole table and not from this
            // oval. The two have to change together, or the inner felt would stand out as a patch.
            const float reach =
                std::hypot(position.x / kTableHalfWidth, position.z / kTableHalfDepth);
            return engine::Lerp(kFelt, kFeltEdge, std::clamp(reach * reach, 0.f, 1.f));
          })
          .At(0, 0.006f, 0);
  // Each pair is a distance out from the felt's outline and a height. The profile swells to 0.55
  // out, rises to 0.26 and comes back to the outline at 0.1, just under the felt at 0.11.
  const Model rim =
      Stack(
          felt,
          {{0, -0.02f}, {0.45f, 0.02f}, {0.55f, 0.14f}, {0.45f, 0.26f}, {0.12f, 0.22f}, {0, 0.1f}})
          .Gradient(kRim, kRimLight);
  // Its top is 0.42 out, inside the rim's 0.45, so the rim overhangs it. It narrows downwards and
  // ends at y = -0.9.
  const Model skirt = Stack(felt, {{0.3f, -0.9f}, {0.42f, -0.05f}}).Colored(kWood);
  // The rim is closed on top, so the felt lies just over it.
  return (top + line).At(0, kFeltHeight, 0) + rim + skirt;
}

// Both ovals differ by 0.4 in each half size, which makes the border. The rug lies at its own y =
// 0, not at the foot of the skirt.
Model TableRug() {
  return Laid(Flat(Oval(kTableHalfWidth + 3.5f, kTableHalfDepth + 3, 40))).Colored(Rgb(0x4A3A8C)) +
         Laid(Flat(Oval(kTableHalfWidth + 3.1f, kTableHalfDepth + 2.6f, 40)))
             .Colored(Rgb(0x5A48A6))
             .At(0, 0.005f, 0);
}

Model ChipStack(int variant) {
  Model stack;
  constexpr int kChips = 6;
  for (int i = 0; i < kChips; ++i) {
    // Halving `i` as an integer gives the chips colours in pairs: variant 0 is two red, two blue,
    // two gold, and variant 3 starts at violet and wraps round to red.
    const Color color = kChipColors[(variant + i / 2) % kChipColors.size()];
    // A sine of the index looks uneven but is the same on every build, and shifts a chip by at
    // most 0.02 either way.
    const float wobble = 0.02f * std::sin(static_cast<float>(i * 7 + variant));
    // The added half lifts the lowest chip by half its thickness, so the stack stands on y = 0 and
    // is 0.3 high.
    stack += Chip(color).At(wobble, kChip * (static_cast<float>(i) + 0.5f), -wobble);
  }
  return stack;
}

Model PotPile() {
  Model pile;
  constexpr std::array<Vec2, 5> kPlaces{
      {{0, 0}, {0.42f, 0.12f}, {-0.4f, 0.16f}, {0.16f, -0.36f}, {-0.22f, -0.3f}}};
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const int variant = static_cast<int>(i);
    // Later stacks are lower: the heights go 1, 0.88, 0.76, 0.64, 0.52. Since a stack stands on y
    // = 0, squashing it leaves its foot on the table. The y of a place is used as z.
    pile += ChipStack(variant)
                .Scaled(1, 1 - 0.12f * static_cast<float>(i), 1)
                .At(kPlaces[i].x, 0, kPlaces[i].y);
  }
  return pile;
}

Model CardFaceDown() {
  const Outline card = Rounded(Rectangle(0.7f, 1), 0.08f, 3);
  return Laid(Flat(card)).Colored(palette::kPaper) +
         Laid(Flat(Rounded(Rectangle(0.56f, 0.86f), 0.06f, 3))).Colored(kRim).At(0, 0.003f, 0) +
         Laid(Flat(Star(4, 0.2f, 0.08f))).Colored(palette::kGold).At(0, 0.006f, 0);
}

Model Deck() {
  Model deck;
  constexpr int kCards = 5;
  for (int i = 0; i < kCards; ++i) {
    // The step of 0.012 is more than the 0.006 at which a card's star lies, so no star shows
    // through the card above. The top card is turned by 12 degrees.
    deck += CardFaceDown()
                .Turned(0, static_cast<float>(i) * 3.f)
                .At(0, 0.012f * static_cast<float>(i), 0);
  }
  return deck;
}

// Two full discs, not a ring: the picture of radius 0.5 is meant to cover their middle. Both lie
// at a positive z, behind a picture at 0, and the outer one shows as a darker edge of 0.04.
Model SeatRing(bool mine) {
  const Color color = mine ? palette::kGold : palette::kPaper;
  return Flat(Circle(kSeatRingRadius, 32))
             .Colored(engine::Lerp(color, palette::kInk, 0.25f))
             .At(0, 0, 0.02f) +
         Flat(Circle(0.56f, 32))
             .Gradient(engine::Lerp(color, palette::kInk, 0.1f), color)
             .At(0, 0, 0.01f);
}

Model SeatBadge() {
  return Flat(Rounded(Rectangle(1.9f, kSeatBadgeHeight), 0.3f, 4))
      .Colored(palette::kNight)
      .Washed(palette::kInk, 0.2f);
}

Model EmptySeat() {
  // The middle is painted dark and not cut out, so what is behind the seat doesn't show.
  Model ring =
      Flat(Circle(0.5f, 32)).Colored(engine::Lerp(palette::kNight, palette::kPaper, 0.2f)) +
      Flat(Circle(0.44f, 32)).Colored(palette::kNight).At(0, 0, -0.005f);
  const Model bar = Flat(Rounded(Rectangle(0.36f, 0.09f), 0.04f, 2)).Colored(palette::kGrey);
  // The bar is turned before it is moved. Both bars share a depth, which doesn't show because they
  // have one colour.
  return ring + bar.At(0, 0, -0.01f) + bar.Turned(0, 0, 90).At(0, 0, -0.01f);
}

Model WinSparkles(bool mine) {
  Model burst;
  constexpr int kStars = 8;
  for (int i = 0; i < kStars; ++i) {
    const float angle = 2 * engine::kPi * static_cast<float>(i) / kStars;
    // Alternates between 0.9 and 1.05, which needs an even number of stars to close evenly. Even
    // the inner stars' points stay outside the seat's ring of 0.6.
    const float reach = 0.9f + 0.15f * static_cast<float>(i % 2);
    burst += Flat(Star(5, 0.14f, 0.06f))
                 .Colored(mine ? palette::kGold : palette::kPaper)
                 .At(reach * std::cos(angle), reach * std::sin(angle), 0);
  }
  return burst.Glowing();
}

render::Text3D& AddTableText(engine::Node& parent, std::string name, float size,
                             engine::Color outline) {
  // Starts empty, for the caller to fill.
  auto& text = parent.AddChild(std::move(name)).Add<render::Text3D>("", size);
  text.outline = size * 0.1f;
  text.outline_color = outline;
  return text;
}

}  // namespace art
