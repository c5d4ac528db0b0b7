/*
 * Builds each piece of a level map as one Diorama and hangs it in the scene. A piece starts as
 * bare land, gets its road, its landmarks and then rows of scattered scenery, and last loses the
 * faces that the pitched camera can't see. Everything follows from the world and one small number,
 * which also seeds the scatter. The public functions pack their arguments into a single int, since
 * that is what the builders take.
 */
#include "art/maps/path_scenery.h"

#include <cmath>
#include <optional>

#include "art/maps/landmarks.h"
#include "art/maps/path_land.h"
#include "art/worlds/palette.h"
#include "art/worlds/props.h"

namespace art {
namespace {

constexpr float kHalf = kPieceWidth / 2;
constexpr int kStreamKind = 1;

// `count` things along a piece, each nudged off its even place.
void PutRow(int count, int seed, const std::function<void(float x, int seed)>& put) {
  // Splits the width into `count` cells and keeps each thing in the middle half of its own, given
  // a Scatter between 0 and 1. With 5 things a cell is 4.4 wide, the first x is between -9.9 and
  // -7.7, and neighbours stay at least 2.2 apart.
  for (int i = 0; i < count; ++i) {
    // Sixteen numbers for each row seed, so rows of different seeds share none while `count` is at
    // most 16.
    const int own = seed * 16 + i;
    put(((i + 0.25f + 0.5f * Scatter(own)) / count - 0.5f) * kPieceWidth, own);
  }
}

void PutSkyline(Diorama& land, int world, int seed) {
  // The added 100 and 200 draw separate numbers for depth and size, so that neither follows the
  // sideways nudge.
  PutRow(world == kRoboCharge ? 7 : 5, seed, [&](float x, int own) {
    const float z = 5.8f + 1.2f * Scatter(own + 100);
    const float size = Scatter(own + 200);
    if (world == kRoboCharge) {
      land.Put(Skyscraper(own), x, z + 0.2f, 2.6f + size);
    } else {
      land.Put(TreeOf(world, own), x, z, 2.2f + 1.1f * size, 0.36f);
    }
  });
}

// Hazy heights that rise from behind the land's far edge.
void PutHorizon(Diorama& land, int world, int seed) {
  if (world == kRoboCharge) return;
  // Adding 80 to the seed moves `own` on by 1280, so the heights don't repeat the skyline's
  // spacing.
  PutRow(3, seed + 80, [&](float x, int own) {
    const float size = Scatter(own + 400);
    const Model height =
        world == kLostYeti
            ? Mountain(own).Scaled(9, 5.2f + 1.8f * size, 4).Washed(engine::Rgb(0xA9A6F0), 0.2f)
            : Dome(1, 20)
                  .Scaled(5.5f, 3.6f + 1.2f * size, 2)
                  .Gradient(engine::Rgb(0x3FAE78), engine::Rgb(0x9ADFA8))
                  .Glowing(0.7f);
    // Goes straight into the solid, because these stand 5.2 below the ground and Put is given no
    // height.
    land.solid += height.At(x, -5.2f, 10 + size);
  });
}

Model Trinket(int world, int seed) {
  // PutVerge's seeds are a multiple of 16 plus the place in the row, so the kinds run 0, 1, 2, 3,
  // 0, 1, 2 on each piece. The last return of each world, for kinds 1 and 3, is therefore used
  // three times in seven.
  const int kind = seed % 4;
  if (world == kDreamVilla) {
    if (kind == 0) return Bush(seed);
    return kind == 2 ? Mushroom()
                     : Flower(seed) + Flower(seed + 9).Scaled(0.75f).At(0.2f, 0, -0.08f);
  }
  if (world == kRoboCharge) {
    if (kind == 0) return Pylon(seed).Scaled(0.5f);
    return kind == 2 ? Gear() : Crate().Turned(0, 70 * Scatter(seed) - 35).Scaled(0.9f);
  }
  if (kind == 0) return SnowyPine(seed).Scaled(0.5f);
  return kind == 2 ? Rock(seed) : Crystals(seed);
}

// In front of the road, and low enough to hide no button.
// Nothing is put near `clearing`, where a stream or a doorstep is.
void PutVerge(Diorama& land, int world, int seed, std::optional<float> clearing) {
  PutRow(7, seed + 40, [&](float x, int own) {
    // A thing too near is dropped, not moved. With a clearing at 0 that is just the middle one of
    // the seven, whose x is within 0.79 of 0; its neighbours are at least 2.3 away.
    if (clearing && std::abs(x - *clearing) < 1.8f) return;
    land.Put(Trinket(world, own), x, -3.1f - 0.5f * Scatter(own + 300), 2.1f + 0.6f * Scatter(own));
  });
}

// Landmarks stand behind the road, mostly near x = -5.6, 0.3 and 5.6, which are between the button
// columns. The stream kind leaves the middle place empty for the water.
void DressVilla(Diorama& land, int kind) {
  if (kind == 0) {
    PutWindmill(land, -5.4f, 3.9f, 3.7f);
    land.Put(HayBale().Turned(0, 30), 5, 3.8f, 2, 0.45f);
    land.Put(HayBale().Turned(0, -20), 6.5f, 4.3f, 1.6f, 0.45f);
    land.Put(Fence(6), 0.3f, 2.4f, 2.6f);
  } else if (kind == kStreamKind) {
    land.Put(Mushroom(), -5.6f, 3.6f, 7.5f, 0.2f);
    land.Put(Mushroom(), -7.2f, 3.2f, 4.2f, 0.2f);
    land.Put(BlossomTree(4), 5.6f, 3.5f, 3.1f, 0.36f);
  } else {
    land.Put(Cottage().Turned(0, -20), 0.3f, 3.4f, 3.1f, 0.62f);
    land.Put(Bush(2), -5.6f, 3.2f, 3.4f, 0.4f);
    land.Put(Balloons(), 5.7f, 3.2f, 2.8f, 0.15f);
  }
  // For every kind: past the last button at 7.96, but inside the piece's edge at 11.
  land.Put(Bush(kind), 10.2f, 2.4f, 2.8f, 0.4f);
}

void DressRobo(Diorama& land, int kind) {
  if (kind == 0) {
    PutFactory(land, 0.3f, 3.2f, 3);
    land.Put(Pylon(1), -5.6f, 3.3f, 3.2f, 0.3f);
    land.Put(Tank(), 5.6f, 3.6f, 2.6f, 0.42f);
  } else if (kind == kStreamKind) {
    land.Put(Dish(), -5.6f, 3.6f, 3.4f, 0.3f);
    land.Put(Pylon(2), 5.4f, 3.4f, 3.2f, 0.3f);
  } else {
    land.Put(Rocket(), 0.3f, 3, 3.8f, 0.36f);
    land.Put(Tank(), -5.8f, 3.6f, 2.6f, 0.42f);
    land.Put(Dish(), 5.6f, 3.6f, 2.4f, 0.3f);
  }
  land.Put(Pylon(kind + 4), 10.3f, 2.2f, 2.4f, 0.3f);
}

void DressYeti(Diorama& land, int kind) {
  if (kind == 0) {
    land.Put(Snowman(), 0.3f, 2.4f, 2.9f, 0.36f);
    land.Put(Crystals(3), -5.6f, 3.4f, 6, 0.18f);
    land.Put(SnowyPine(7), 5.6f, 3.6f, 2.8f, 0.36f);
  } else if (kind == kStreamKind) {
    land.Put(SnowyPine(8), -5.6f, 3.5f, 3.2f, 0.36f);
    land.Put(Crystals(6), 5.5f, 3.4f, 5.5f, 0.18f);
  } else {
    land.Put(Tent().Turned(0, -25), -0.4f, 3.6f, 3, 0.65f);
    land.Put(Campfire(), 1.1f, 1.7f, 2);
    land.Put(Igloo().Turned(0, 20), -6.2f, 4.2f, 2.4f, 0.7f);
    land.Put(Snowman(), 5.6f, 3.4f, 2, 0.36f);
  }
  land.Put(Lantern(), 10.4f, 1.4f, 2.8f, 0.15f);
}

// Has to come last, as whatever is added later would keep its backs. A piece treated so can't be
// turned round or seen from behind.
Diorama WithoutBacks(Diorama land) {
  // A little steeper than the view, which is oblique at the screen's sides.
  land.solid = land.solid.WithoutSide(engine::Euler(kMapPitch + 12, 0, 0) * engine::kForward);
  return land;
}

Diorama Stretch(int variant) {
  // Indexed by world number, so the order has to match the worlds' values.
  constexpr std::array kDressers{DressVilla, DressRobo, DressYeti};
  // Undoes the packing in AddStretch: variant 5 is world 1, kind 2.
  const int world = variant / kStretchKinds;
  const int kind = variant % kStretchKinds;
  Diorama land = BareLand(world);
  LayRoad(land, world, -kHalf, kHalf);
  if (kind == kStreamKind) LayStream(land, world);
  kDressers.at(world)(land, kind);
  PutSkyline(land, world, variant);
  PutHorizon(land, world, variant);
  PutVerge(land, world, variant, kind == kStreamKind ? std::optional(0.f) : std::nullopt);
  return WithoutBacks(std::move(land));
}

// One model serves both ends: three units of road at either edge and none between.
Diorama RoadEnds(int world) {
  constexpr float kHomeX = -8;
  constexpr float kCampX = 8;
  Diorama land = BareLand(world);
  LayRoad(land, world, -kHalf, kHomeX);
  LayRoad(land, world, kCampX, kHalf);
  land.Put(HomeOf(world).Turned(0, 28), kHomeX + 0.6f, 0.9f, 4.6f, 0.62f);
  land.Put((world == kRoboCharge ? Rocket().Scaled(1.2f) : Tent()).Turned(0, -35), kCampX - 0.6f,
           0.5f, 3.2f, 0.55f);
  land.Put(Signpost(), kCampX + 2.4f, 1.2f, 2.6f, 0.15f);
  land.Put(TreeOf(world, 4), -3.6f, 1.5f, 3, 0.36f);
  land.Put(TreeOf(world, 5), 3.8f, 2, 3, 0.36f);
  // Seeds from 20 up are clear of the stretches' variants, 0 to 8, so the ends get a scatter of
  // their own.
  PutSkyline(land, world, 20 + world);
  PutHorizon(land, world, 20 + world);
  PutVerge(land, world, 20 + world, kHomeX);
  return WithoutBacks(std::move(land));
}

}  // namespace

// `kind` must be from 0 to kStretchKinds - 1; a 3 would turn into the next world's kind 0.
engine::Node& AddStretch(engine::Node& parent, int world, int kind) {
  return AddDiorama(parent, Stretch, NearestWorld(world) * kStretchKinds + kind);
}

engine::Node& AddRoadEnds(engine::Node& parent, int world) {
  return AddDiorama(parent, RoadEnds, NearestWorld(world));
}

}  // namespace art
