/*
 * Moves the strip to the highest unlocked world at the start and again after each progress or
 * unlock event of the hub. Every request goes through one routine slot.
 */
#include "shell/maps/snap_world_position.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "hub/main_app.h"
#include "shell/services/puzzle_state.h"

namespace shell {
namespace {

constexpr float kGlideRate = 10;
constexpr float kCloseEnough = 0.05f;

}  // namespace

void SnapWorldPosition::OnCreate() {
  if (!worldScroller) worldScroller = node().Get<ui::ScrollView>();
}

void SnapWorldPosition::OnEnable() {
  // Without the main app nothing is subscribed, and CenterCurrentWorld then keeps the world it
  // had.
  if (!hub::MainApp::m_mainApp) return;
  Listen(hub::Hub().OnPlayerProgressReceived, &SnapWorldPosition::CenterCurrentWorld);
  Listen(hub::Hub().OnUnlockWorld, &SnapWorldPosition::CenterCurrentWorld);
}

void SnapWorldPosition::CenterCurrentWorld() {
  totalWorlds = PuzzleState().GetMaxWorlds();
  if (hub::MainApp::m_mainApp) {
    currentWolrdPos = std::clamp(hub::Hub().HighestUnlockedWorld, 0, totalWorlds - 1);
  }
  // The cast avoids whole-number division: world 2 of 5 gives 0.4, not 0. Restart replaces a glide
  // still under way, so that two never pull at the strip together.
  Restart(gliding_, GlideTo(static_cast<float>(currentWolrdPos) / totalWorlds));
}

engine::Routine SnapWorldPosition::GlideTo(float target) {
  float position = worldScroller->HorizontalNormalizedPosition();
  while (std::abs(position - target) > kCloseEnough) {
    // A share of the remaining gap goes each frame, so the glide slows as it nears. At 0.02 s a
    // frame, 0 to 0.4 first moves to 0.08, and it ends within 0.05 of the target.
    position = engine::Lerp(position, target, engine::Time().delta * kGlideRate);
    worldScroller->SetHorizontalNormalizedPosition(position);
    co_await engine::NextFrame();
  }
}

}  // namespace shell
