/*
 * Turns a tone into the four shades that a face is drawn with, so that callers name a meaning and
 * not a colour.
 */
#include "art/ui/theme.h"

namespace art {

Shades ShadesOf(Tone tone) {
  using namespace palette;
  switch (tone) {
    case Tone::kPrimary:
      return {Rgb(0x8BE05A), kGreen, Rgb(0x257F35), kPaper};
    case Tone::kSecondary:
      return {Rgb(0x6CCEFF), kBlue, Rgb(0x1C66B8), kPaper};
    case Tone::kDanger:
      return {Rgb(0xFF8A8E), kRed, Rgb(0xB02A4C), kPaper};
    case Tone::kGold:
      return {Rgb(0xFFDB52), Rgb(0xFFAB24), Rgb(0xB35E0C), Rgb(0x6B3305)};
    case Tone::kBrand:
      return {Rgb(0xA78BFF), kViolet, Rgb(0x5138B4), kPaper};
    case Tone::kPink:
      return {Rgb(0xFF9BD2), kPink, Rgb(0xB23382), kPaper};
    case Tone::kPlain:
      return {kPaper, Rgb(0xF1EBFC), Rgb(0xB5A6DA), kInk};
    case Tone::kMuted:
      break;
  }
  // kMuted breaks out to here, as would a value outside the enum, so every path returns a set.
  return {Rgb(0xDCD8E8), Rgb(0xC2BCD4), Rgb(0x7F7899), Rgb(0x575074)};
}

}  // namespace art
