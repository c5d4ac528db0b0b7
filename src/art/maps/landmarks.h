// The props that only the maps have. Unless it says otherwise each is about a unit high, stands on
// y = 0 and faces -z.
#pragma once

#include "art/maps/diorama.h"

namespace art {

// Dream Villa.
void PutWindmill(Diorama& diorama, float x, float z, float scale);
Model Fence(int posts);  // Along x, a quarter of a unit from post to post.
Model HayBale();
Model Rainbow();  // Of radius 1.
Model Balloons();

// Robo Charge.
void PutFactory(Diorama& diorama, float x, float z, float scale);
Model Skyscraper(int seed);
Model Tank();
Model Dish();
Model Crate();
Model Rocket();
Model Saucer();  // Around the origin.

// Lost Yeti.
Model Mountain(int seed);
Model Snowman();
Model Campfire();
Model Tent();
Model Lantern();

// Anywhere.
Model Signpost();
Model Pond(engine::Color rim, engine::Color water);  // Flat, of radius 1.

// These two are around the origin.
Model Padlock(engine::Color deep, engine::Color light);
Model GoldStar();

}  // namespace art
