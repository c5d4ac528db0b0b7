/*
 * Turns an Icon or a Picture into a Symbol that can be painted. An Icon's value is its code point
 * in the icon font, drawn as text by PaintGlyph; a Picture's value is its place in a table of file
 * names.
 */
#include "art/ui/icons.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace art {
namespace {

// In the order of Picture's values, which index it. The assertion below checks only the number of
// names, so two that are swapped would show each other's picture.
constexpr std::array kPictureFiles = {
    "avatar",     "bell",    "broken_heart", "challenge", "chest", "clock",   "crown",  "empty_box",
    "empty_star", "friends", "gem",          "gem_pile",  "gift",  "globe",   "hand",   "heart",
    "hint",       "levels",  "lock",         "mail",      "medal", "offline", "pencil", "podium",
    "shop",       "star",    "tick",         "trophy",    "video"};
static_assert(kPictureFiles.size() == static_cast<std::size_t>(Picture::kVideo) + 1);

// The font's thin, square strokes are fattened to go with the round, bold text. That would close
// up a sign that is cut out of a solid shape.
float FatteningOf(Icon icon) {
  using enum Icon;
  // An icon that is not listed gets fattened, so a new one with a cut-out sign belongs here.
  constexpr std::array kCutOut{kCalendar, kChat,   kCheckCircle, kError, kGamepad, kGlobe, kHelp,
                               kInfo,     kList,   kLock,        kMail,  kMap,     kNew,   kPrivacy,
                               kSave,     kSchool, kSound,       kVideo, kWarning};
  return std::ranges::count(kCutOut, icon) > 0 ? 0 : 0.022f;
}

void PaintGlyph(const std::string& glyph, float fattening, render::DrawList& list,
                const ui::Area& area, ui::Color color) {
  const float size = std::min(area.Size().x, area.Size().y);
  const render::FontMetrics metrics = render::MetricsOf(render::Font::kIcons);
  // Centres a glyph one `size` wide. With size 40, ascent 0.9 and descent 0.1, the pen goes 20
  // left of the centre and 16 below it.
  const ui::Vec2 pen = area.Center() - ui::Vec2(1, metrics.ascent - metrics.descent) * size / 2.f;
  list.AddText(pen, glyph,
               {.font = render::Font::kIcons,
                .size = size,
                .color = color,
                .outline = size * fattening,
                .outline_color = color});
}

}  // namespace

Symbol::Symbol(Icon icon) {
  name = base::EncodeUtf8(std::u32string(1, static_cast<char32_t>(icon)));
  // The painter gets its own copy of `name`, which must therefore be set first.
  painter = std::bind_front(PaintGlyph, name, FatteningOf(icon));
  monochrome = true;
}

Symbol::Symbol(Picture picture)
    : Symbol(Asset(std::string("pictures/") + kPictureFiles[static_cast<int>(picture)] + ".svg")) {}

}  // namespace art
