// Widgets that only show something. Each returns the part that the game changes, and that part's
// node is the whole widget, to be named, placed, hidden or made Tappable.
#pragma once

#include "art/ui/icons.h"
#include "art/ui/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace art {

// An icon is in the theme's ink unless the image's `ink` is changed.
ui::Image& Image(engine::Node& parent, Symbol symbol, float size = kIconSize);
// Round, in a ring, showing Picture::kAvatar at first.
ui::Image& Avatar(engine::Node& parent, float size = kAvatarSize);
// A rounded frame for a level's picture.
ui::Image& Thumbnail(engine::Node& parent, float width = 112, float height = 80);

// A dark pill with a number, and a symbol over its left end: gems, lives, hints.
ui::Label& Counter(engine::Node& parent, Symbol symbol, std::string text = {});
// A symbol and dark text with nothing behind them: a reward, a time left.
ui::Label& Amount(engine::Node& parent, Symbol symbol, std::string text = {},
                  float size = kBodySize);
// A small coloured tag: "NEW", a rank, a state.
ui::Label& Pill(engine::Node& parent, std::string text, Tone tone = Tone::kBrand);
// A count on the top right corner of `parent`.
ui::Label& Badge(engine::Node& parent, std::string text = {}, Tone tone = Tone::kDanger);

// Set the `fill_amount` of these two, from 0 to 1. Children are centred on them.
ui::Image& ProgressBar(engine::Node& parent, Tone tone = Tone::kPrimary);
// Text on a bar, "3/10" or a time, which keeps clear of the end of its fill.
ui::Label& ProgressCount(ui::Image& bar, float size = kCaptionSize + 2);
ui::Image& RadialGauge(engine::Node& parent, float size = 96, Tone tone = Tone::kPrimary);

class StarRow : public ui::Widget<StarRow> {
 public:
  // Lights the first `count`.
  void SetLit(int count);
};

StarRow& Stars(engine::Node& parent, int count = 3, float size = kIconSize);

// Both move by themselves, on real time.
ui::Rect& Spinner(engine::Node& parent, float size = 72);
ui::Rect& DotSpinner(engine::Node& parent, float size = 20);

}  // namespace art
