// What the effects are put together from.
#pragma once

#include "synth/instruments.h"
#include "synth/mix.h"

namespace synth {

// The loudness of an effect, by how much it matters.
inline constexpr double kFaint = -26;
inline constexpr double kUsual = -20;
inline constexpr double kBold = -17;

// A bubble that bursts, up or down in pitch.
Wave Pop(double from, double to, double seconds = 0.1);
// Air that rushes from one pitch to another.
Wave Whoosh(double from, double to, double seconds);
// A dull knock.
Wave Thud(double pitch, double seconds = 0.16);
// The named notes, one every `step` seconds.
Wave Run(Instrument instrument, std::string_view notes, double step);
// Little stones that fall for that long, ever fewer and lower.
Wave Rubble(double seconds, double pitch);

// In a small, soft room, and over within `seconds`.
Mix InRoom(Mix mix, double seconds);

}  // namespace synth
