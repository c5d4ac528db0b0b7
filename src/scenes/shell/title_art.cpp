/*
 * Draws the launch pictures from boxes, text and two image files. The wordmark is built from a
 * table of letters, and the title picture includes a wordmark of its own, so a change to the
 * letters shows in both. The functions add to the node they are given and return the new part, for
 * the caller to hide, move or animate.
 */
#include "scenes/shell/title_art.h"

#include "art/ui/widgets.h"

namespace scenes {
namespace {

using art::Tone;
using engine::Node;

// The face is a square of this size, at the top of a block 16 units taller. The darker strip left
// below it looks like the toy's side.
constexpr float kBlockSize = 132;
constexpr float kWordmarkLift = 170;

struct Letter {
  const char* text;
  Tone tone;
  float tilt;  // Degrees.
  float lift;
};

// The order here is the order of the blocks in the row, and so the order in which the logo scene
// drops them.
constexpr Letter kLetters[] = {{"T", Tone::kDanger, 7, -6}, {"A", Tone::kGold, -4, 12},
                               {"Z", Tone::kPrimary, 5, 0}, {"U", Tone::kSecondary, -6, 14},
                               {"M", Tone::kBrand, 3, 0},   {"O", Tone::kPink, -8, 6}};

void AddBlock(Node& word, const Letter& letter) {
  const art::Shades shades = art::ShadesOf(letter.tone);
  const render::BoxStyle side{.color = shades.dark,
                              .corners = 34,
                              .shadow = {art::palette::kNight.WithAlpha(0.25f), {0, -12}, 22}};
  const render::BoxStyle face{.color = shades.light,
                              .bottom_color = shades.base,
                              .corners = 34,
                              .border = 4,
                              .border_color = engine::kWhite.WithAlpha(0.4f)};

  auto& block = ui::Add<ui::Box>(word, letter.text, side).Size(kBlockSize, kBlockSize + 16);
  // The tilt is set on the block, so its face and letter turn with it.
  block.Offset(0, letter.lift).node().SetLocalRotation(engine::Euler(0, 0, letter.tilt));
  auto& front = ui::Add<ui::Box>(block, "Face", face).Size(kBlockSize).Anchor(ui::kTop);
  auto& text = art::OutlinedText(front, letter.text, 100);
  text.style.outline_color = text.style.shadow.color = shades.dark;
}

}  // namespace

// Add nothing but blocks to this row: the logo scene animates whatever children it finds.
ui::Rect& BuildWordmark(Node& screen) {
  auto& word = art::Row(screen, 12).Named("Wordmark").Offset(0, kWordmarkLift);
  for (const Letter& letter : kLetters) AddBlock(word, letter);
  return word;
}

ui::Rect& BuildTitlePicture(Node& screen) {
  auto& picture = art::Layer(screen, "TitlePicture");
  // The sky goes in first, to lie behind the rest.
  ui::Add<ui::Image>(picture, "Sky", ui::Sprite::Asset("shell/sky.svg")).Fill().fit =
      ui::Image::Fit::kCover;
  auto& way_home = art::Image(picture, ui::Sprite::Asset("shell/way_home.svg")).Size(680, 320);
  art::Bobs(way_home.Offset(0, -84));
  BuildWordmark(picture);
  return picture;
}

ui::Rect& BuildTitleProgress(Node& screen) {
  return art::DotSpinner(screen).Anchor(ui::kBottom).Margin({0, 0, 0, 76});
}

}  // namespace scenes
