// The one look of every screen: palette, type scale and spacing, in canvas units.
#pragma once

#include "engine/scene/math.h"

namespace art {

namespace palette {

using engine::Color;
using engine::Rgb;

// Text.
inline constexpr Color kInk = Rgb(0x3B2E6B);
inline constexpr Color kSoftInk = Rgb(0x6F6596);
inline constexpr Color kWarning = Rgb(0xD42F55);
inline constexpr Color kSuccess = Rgb(0x23873C);

// Surfaces, from the front to the back.
inline constexpr Color kPaper = Rgb(0xFFFFFF);
inline constexpr Color kCream = Rgb(0xFFF8EC);
inline constexpr Color kWell = Rgb(0xEFE6F5);
inline constexpr Color kLine = Rgb(0xD9CCEB);
inline constexpr Color kNight = Rgb(0x261C52);

// Accents.
inline constexpr Color kGreen = Rgb(0x4CC247);
inline constexpr Color kBlue = Rgb(0x35A7F2);
inline constexpr Color kRed = Rgb(0xF6546A);
inline constexpr Color kGold = Rgb(0xFFC531);
inline constexpr Color kOrange = Rgb(0xFF9A2E);
inline constexpr Color kViolet = Rgb(0x8463F0);
inline constexpr Color kPink = Rgb(0xF868B8);
inline constexpr Color kGrey = Rgb(0xB4AEC8);

}  // namespace palette

// What a coloured thing means. Each tone is a set of shades.
enum class Tone {
  kPrimary,    // Green: go on, confirm, play.
  kSecondary,  // Blue: everything else.
  kDanger,     // Red: close, delete, refuse.
  kGold,       // Rewards and the store.
  kBrand,      // Violet: titles and bars.
  kPink,
  kPlain,  // White, with dark ink.
  kMuted,  // Grey: disabled, locked.
};

struct Shades {
  engine::Color light;  // The top of a face.
  engine::Color base;   // Its bottom.
  engine::Color dark;   // The lip under it, and the outline of its text.
  engine::Color ink;
};

Shades ShadesOf(Tone tone);

// Type scale.
inline constexpr float kHeadlineSize = 56;
inline constexpr float kTitleSize = 38;
inline constexpr float kHeadingSize = 30;
inline constexpr float kBodySize = 26;
inline constexpr float kCaptionSize = 21;

// Spacing.
inline constexpr float kTightGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kWideGap = 28;
inline constexpr float kScreenMargin = 20;

// Sizes.
inline constexpr float kSmallRadius = 14;
inline constexpr float kRadius = 22;
inline constexpr float kLargeRadius = 36;
inline constexpr float kIconSize = 40;
inline constexpr float kAvatarSize = 72;
inline constexpr float kRowHeight = 100;
inline constexpr float kDialogWidth = 640;
inline constexpr float kWideDialogWidth = 960;

}  // namespace art
