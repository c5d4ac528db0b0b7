// Chance in play and in effects. Never for secrets: see crypto.h.
#pragma once

namespace base {

// From `low` up to, but not including, `high`; `low` when there is nothing between them.
int RandomInt(int low, int high);
float RandomFloat(float low, float high);
// Makes this thread's numbers repeatable.
void SeedRandom(unsigned seed);

}  // namespace base
