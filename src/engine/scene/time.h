#pragma once

#include <chrono>
#include <cstdint>

// Durations are written 0.5s everywhere in the game.
using namespace std::chrono_literals;

namespace engine {

using Seconds = std::chrono::duration<float>;

// Game time stops at time scale 0; real time goes on.
enum class Timeline { kGame, kReal };

// The frame's times, in seconds.
struct FrameTime {
  std::int64_t frame = 0;
  double now = 0;  // Game time since the start.
  double real_now = 0;
  float delta = 0;
  float real_delta = 0;
  float smooth_delta = 0;  // `delta` with its jitter evened out; 0 at time scale 0.

  double Now(Timeline timeline) const { return timeline == Timeline::kGame ? now : real_now; }

  // Frames add up with rounding errors, which must not cost a wait a whole frame more.
  bool Reached(double moment, Timeline timeline) const { return Now(timeline) + 1e-4 >= moment; }
};

const FrameTime& Time();

float TimeScale();
void SetTimeScale(float scale);

// The pace of Component::OnFixedUpdate.
inline constexpr float kFixedDelta = 0.02f;

}  // namespace engine
