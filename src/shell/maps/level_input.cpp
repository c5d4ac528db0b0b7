// The pointer on the level map: dragging, coasting and taps.
#include <algorithm>

#include "base/numbers.h"
#include "challenges/received/challenge_indicator.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/picking.h"
#include "engine/ui/canvas.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/maps/level_input_controller.h"
#include "shell/maps/level_pfx_manager.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "social/map/friends_progress_view_controller.h"

namespace shell {
namespace {

using engine::Camera;
using engine::Input;
using engine::Vec3;

constexpr float kLeftEnd = -5;
// How far the camera can be pulled, at the left and past the right end.
constexpr float kLeftLimit = -0.5f * LevelInputController::neighbourDistance;
constexpr float kRightOverscroll = 0.25f * LevelInputController::neighbourDistance;
constexpr auto kOpeningDelay = 0.75s;
// A notch of the wheel moves the camera by a level, eased over about a tenth of a second.
constexpr float kWheelStep =
    LevelInputController::neighbourDistance / LevelInputController::puzzlesInOnePath;
constexpr float kWheelEasing = 18;

// The map takes input only with no common panel shown, no film playing and the menu on puzzle
// selection.
bool IsMapInFront() {
  const auto& canvas = CommonCanvasManager::Instance();
  return !canvas.commonPanelStack.AnyShown() && !canvas.IsCinematicPlaying &&
         MenuController::GetCurrentMenuState() == records::MenuState::SelectPuzzle;
}

void ReportLevelOpened(int world, int level) {
  // One of the two numbers is always -1. With 20 built-in puzzles, level 19 is reported as level
  // number 20, and level 22 as editors' choice 3.
  const int number = level + 1;
  const int built_in = PuzzleState().GetMaxPuzzles();
  auto& analytics = AnalyticsHelper::Instance();
  analytics.TrackEvent(
      events::kWorldLevelClick,
      NumberParameters{{"World", world},
                       {"Level Number", number <= built_in ? number : -1},
                       {"Editors choice", number > built_in ? number - built_in : -1}});
  if (world == 0 && level == 0) {
    analytics.TrackFirstTime(events::kFirstLevelClick, "FirstTimeW1L1Click");
  }
}

}  // namespace

// Press comes before Release, so a press and release within one frame still make a tap. Release
// comes before Drag, because it needs the drag_origin_ of the previous frame for its speed. Coast
// and the final clamp run in every case; when the map is not in front, ResetDrag has already taken
// the speed away.
void LevelInputController::OnUpdate() {
  if (IsMapInFront()) {
    if (Input().PointerPressed()) Press();
    if (Input().PointerReleased()) Release();
    if (Input().PointerHeld()) {
      Drag();
    } else {
      Wheel();
      Settle();
    }
  } else {
    ResetDrag();
  }
  Coast();
  // The hard limits, wider than the ends that Settle returns to. With 10 levels and the default
  // offset, RightEnd is 2 * 22 + 10 = 54, so the camera stays between -11 and 59.5.
  SetCameraX(std::clamp(CameraX(), kLeftLimit, RightEnd() + kRightOverscroll));
}

void LevelInputController::ResetDrag() {
  // Follows the pointer while the map is covered, so a finger still down when the map comes back
  // does not make it jump.
  drag_origin_ = Input().Pointer();
  velocity_ = wheel_owed_ = 0;
  coasting_ = may_be_tap_ = false;
}

void LevelInputController::Press() {
  ResetDrag();
  press_point_ = Input().Pointer();
  // Set after ResetDrag, which clears it. A press over the UI can't become a tap.
  may_be_tap_ = !ui::IsPointerOverUi();
  pressed_ = nullptr;
  if (!may_be_tap_) return;
  // The finger holds the map, or a focus under way would slide another level under it.
  motion::StopTweens(node());
  if (const auto hit = engine::Pick(node().Get<Camera>(), press_point_)) pressed_ = hit->node;
}

void LevelInputController::Drag() {
  const engine::Vec2 pointer = Input().Pointer();
  // The part of the screen crossed since the last frame. With a dragSpeed of 10, half a screen
  // moves the camera by 5, against the finger, so that the map goes with it.
  const float moved = Camera::ScreenToViewport(pointer - std::exchange(drag_origin_, pointer)).x;
  SetCameraX(CameraX() - moved * dragSpeed);
  if (may_be_tap_ && glm::distance(pointer, press_point_) > clickThreshold) {
    // Not set again before the next press: a finger that wanders off and comes back does not tap.
    may_be_tap_ = false;
    motion::StopTweens(node());  // The finger takes over from a focus that is under way.
  }
}

void LevelInputController::Release() {
  const engine::Vec2 pointer = Input().Pointer();
  // The movement since the last Drag, as a part of the screen, so a finger that rests before it
  // lifts gives no coasting.
  velocity_ = Camera::ScreenToViewport(drag_origin_ - pointer).x * inertiaMultiplier;
  coasting_ = true;
  if (!std::exchange(may_be_tap_, false)) return;
  // Measured again, as the pointer may have moved since Drag last looked.
  if (glm::distance(pointer, press_point_) > clickThreshold) return;
  // Only what was pressed is tapped, though something may have moved the map in between.
  const auto hit = engine::Pick(node().Get<Camera>(), pointer);
  if (hit && hit->node == std::exchange(pressed_, nullptr)) Tap(*hit->node);
}

void LevelInputController::Settle() {
  // Between the ends this equals the camera's place and nothing moves. Beyond them, at 60 frames a
  // second, each frame makes up 25 / 2 / 60, about a fifth, of the way back.
  const float rest = std::clamp(CameraX(), kLeftEnd, RightEnd());
  SetCameraX(engine::Lerp(CameraX(), rest, engine::Time().delta * EdgeReturnSpeed / 2));
}

// Away from the player goes back along the path, as it goes up a list.
void LevelInputController::Wheel() {
  if (const float notches = Input().Wheel(); notches != 0) {
    // Starts from where the camera is still heading, so quick notches add up. From x = 0 one notch
    // up asks for -5.5; the clamp makes it -5, and that is what is owed.
    const float goal = CameraX() + wheel_owed_ - notches * kWheelStep;
    wheel_owed_ = std::clamp(goal, kLeftEnd, RightEnd()) - CameraX();
    coasting_ = false;
    motion::StopTweens(node());  // As a finger does, the wheel takes over from a focus.
  }
  // At 60 frames a second this is 0.3 of what is owed: 1.65 of 5.5, leaving 3.85. The cap at 1
  // keeps a long frame from overshooting.
  const float step = wheel_owed_ * std::min(engine::Time().delta * kWheelEasing, 1.f);
  wheel_owed_ -= step;
  SetCameraX(CameraX() + step);
}

void LevelInputController::Coast() {
  // A SmoothTime of 0 still gives one step: coasted_for_ starts at 0 and passes the test once. The
  // damping grows with coasted_for_, so the first step leaves the speed as it was.
  if (coasting_ && coasted_for_ <= SmoothTime) {
    SetCameraX(CameraX() + 2 * velocity_);
    velocity_ = engine::Lerp(velocity_, 0.f, coasted_for_);
    coasted_for_ += engine::Time().smooth_delta;
  } else {
    coasting_ = false;
    coasted_for_ = 0;
  }
}

// The tag decides what a tap does, and a level button's name carries its zero-based number, as
// BuildPath wrote it. A button under the challenge block has the locked tag, so it shakes and does
// not open.
void LevelInputController::Tap(engine::Node& target) {
  const bool unlocked = target.tag == kLevelUnlockedTag;
  if (unlocked || target.tag == kLevelLockedTag) {
    const int level = base::ParseInt(target.name).value_or(0);
    AudioManager::Instance().PlayWorldLevelClicked(shown_world_);
    if (unlocked) {
      motion::PunchScale(target, Vec3(0.25f), 1s);
      StartRoutine(LoadPuzzle(level));
    } else {
      motion::ShakePosition(target, Vec3(0.1f), 0.2s);
    }
    node().Get<LevelPFXManager>().ShowWorldTapPFX(shown_world_, level, !unlocked);
  } else if (target.tag == kChallengeBlockTag) {
    AudioManager::Instance().PlayWorldLevelClicked(shown_world_);
    CommonCanvasManager::Instance().OnChallengeRetryPopUp();
  } else if (target.tag == kFriendProgressTag) {
    node().Get<social::FriendsProgressViewController>().OnFriendProgressClicked(target.name);
  } else if (target.tag == kChallengeIndicatorTag) {
    node().Get<challenges::ChallengeIndicator>().MoveToCurrentChallengePosition();
  }
}

engine::Routine LevelInputController::LoadPuzzle(int level) {
  // The punch that Tap started lasts 1 s, so most of it is seen before the puzzle opens.
  co_await engine::Wait(kOpeningDelay);
  MenuButtonController::Instance().OnPuzzleButton(level);
  ReportLevelOpened(shown_world_, level);
}

float LevelInputController::RightEnd() const {
  // The index of the last piece: 8 levels give 7 / 4 = 1, and 9 give 2. An empty world gives 0, as
  // -1 / 4 rounds towards zero. The paths must have been built, or `at` throws.
  const int last_piece = (std::ssize(levels.at(shown_world_)) - 1) / puzzlesInOnePath;
  return last_piece * neighbourDistance + offset;
}

void LevelInputController::SetCameraX(float x) {
  const Vec3 at = node().Position();
  if (x != at.x) node().SetPosition({x, at.y, at.z});
}

}  // namespace shell
