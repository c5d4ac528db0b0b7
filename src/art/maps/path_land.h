// The floating land that a level map's road runs over, in pieces that join left and right. It is
// made to be seen from the front and above, by a camera pitched down by kMapPitch.
#pragma once

#include <array>

#include "art/maps/diorama.h"

namespace art {

inline constexpr float kMapPitch = 28;
inline constexpr float kPieceWidth = 22;
// The centres of a piece's level buttons, all at z = 0, and how far the ground is below them.
inline constexpr std::array<engine::Vec2, 4> kButtonPlaces{
    {{-8.11f, -2.29f}, {-2.62f, -0.8f}, {3.11f, -0.8f}, {7.96f, -1.81f}}};
inline constexpr float kButtonLift = 0.9f;

// With its cliff, and nothing on it.
Diorama BareLand(int world);
// The stretch of a piece's road between these two x.
void LayRoad(Diorama& land, int world, float from, float to);
// From a pond at the back, under a bridge between the middle buttons, and over the cliff.
void LayStream(Diorama& land, int world);
float RoadZ(float x);

}  // namespace art
