/*
 * Creates the theme's labels and the text styles behind them. The plain ones build on each other,
 * Caption on Body and Body on Title, each renaming the node and overriding what differs, so a
 * change to Title reaches them all. The outlined ones take their style from Outlined, which TextOn
 * also uses for text on coloured surfaces.
 */
#include "art/ui/text.h"

#include <algorithm>

namespace art {
namespace {

using engine::Node;

// As parts of the text's size.
constexpr float kOutline = 0.085f;
constexpr float kDrop = 0.07f;
// In units: any less and small white text melts into a pale face.
constexpr float kThinnestOutline = 2.3f;

ui::Label& AddLabel(Node& parent, const char* name, std::string text, render::TextStyle style) {
  return ui::Add<ui::Label>(parent, name, std::move(text), style);
}

render::TextStyle Outlined(float size, ui::Color color, ui::Color outline, float weight = 1) {
  return {.size = size,
          .color = color,
          .outline = std::max(size * kOutline * weight, kThinnestOutline),
          .outline_color = outline,
          .shadow = {.color = outline, .offset = {0, -size * kDrop}}};
}

}  // namespace

ui::Label& Title(Node& parent, std::string text) {
  return AddLabel(parent, "Title", std::move(text), {.size = kTitleSize, .color = palette::kInk});
}

ui::Label& Heading(Node& parent, std::string text) {
  return Title(parent, std::move(text)).Named("Heading").FontSize(kHeadingSize);
}

ui::Label& Body(Node& parent, std::string text) {
  // Wrapping is switched on here and inherited by Caption and Warning; single lines must turn it
  // off again.
  return Title(parent, std::move(text)).Named("Body").FontSize(kBodySize).Wrapped();
}

ui::Label& Caption(Node& parent, std::string text) {
  return Body(parent, std::move(text))
      .Named("Caption")
      .FontSize(kCaptionSize)
      .Colored(palette::kSoftInk);
}

ui::Label& Warning(Node& parent, std::string text) {
  return Caption(parent, std::move(text)).Named("Warning").Colored(palette::kWarning);
}

ui::Label& OutlinedText(Node& parent, std::string text, float size) {
  return AddLabel(parent, "Text", std::move(text), Outlined(size, palette::kPaper, palette::kInk));
}

ui::Label& Headline(Node& parent, std::string text) {
  return AddLabel(parent, "Headline", std::move(text),
                  Outlined(kHeadlineSize, ShadesOf(Tone::kGold).light, palette::kInk, 1.15f));
}

render::TextStyle TextOn(Tone tone, float size) {
  const Shades shades = ShadesOf(tone);
  // Only ink of the paper colour needs an outline to stand out from its face; any other is drawn
  // plain.
  if (shades.ink != palette::kPaper) return {.size = size, .color = shades.ink};
  return Outlined(size, shades.ink, shades.dark);
}

}  // namespace art
