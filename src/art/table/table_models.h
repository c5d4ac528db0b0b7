// The card table and what stands on it: the felt in its padded rim, stacks of chips, the pot, the
// dealer's deck, and the rings and badges of the seats. The table's felt lies on y = 0 with its
// long side along x; the seats' parts stand in the xy plane and face -z.
#pragma once

#include "art/kit/model.h"
#include "engine/render/drawable.h"

namespace art {

inline constexpr float kTableHalfWidth = 4.6f;
inline constexpr float kTableHalfDepth = 2.6f;
// What lies on the table lies at this height.
inline constexpr float kFeltHeight = 0.11f;

Model CardTable();
// The floor under it, a patterned rug.
Model TableRug();
// Chips of one colour on chips of others; `variant` picks the colours.
Model ChipStack(int variant);
Model PotPile();
Model Deck();
// A card lying face down, a unit long.
Model CardFaceDown();

// Around a player's picture of diameter 1.
inline constexpr float kSeatRingRadius = 0.6f;
Model SeatRing(bool mine);
// A dark plate for a name and the chips below it, centred on its node.
inline constexpr float kSeatBadgeHeight = 1.f;
Model SeatBadge();
// Where nobody sits: a faint ring with a plus.
Model EmptySeat();
// Stars that burst from a winner's seat.
Model WinSparkles(bool mine);

// Text over the table: white, outlined, facing -z.
render::Text3D& AddTableText(engine::Node& parent, std::string name, float size,
                             engine::Color outline);

}  // namespace art
