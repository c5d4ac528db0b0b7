/*
 * Runs the world map as routines over the world models. Each enabling subscribes to the hub, then
 * either plays an unlock that was waiting or sets every world locked or open from the stored
 * progress, and restarts the idling. The first enabling also plays the entries. Taps on worlds and
 * on the new-world notice share one busy flag, which is lowered when the answer is finished.
 * Unlocks asked for on a hidden map wait in PuzzleState until the next enabling.
 */
#include "shell/maps/world_animation_player_controller.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/motion/animator.h"
#include "engine/render/drawable.h"
#include "hub/main_app.h"
#include "platform/links.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/quit_manager.h"
#include "shell/maps/stored_progress.h"
#include "shell/maps/world_view_controller.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"
#include "state/app_data.h"
#include "state/ports.h"

namespace shell {
namespace {

using engine::Routine;
using state::AppData;
using Model = engine::Handle<engine::Node>;

// Models and effects may be empty handles, so this is where they are tested once for every caller.
void Show(const Model& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Play and FadeToIdle both come through here, so an empty handle, a model without an animator and
// a missing clip all end the same way: nothing plays.
motion::Animator* AnimatorWith(const Model& model, const std::string& clip) {
  auto* animator = model ? model->Find<motion::Animator>() : nullptr;
  return animator && animator->HasClip(clip) ? animator : nullptr;
}

// Gives the clip's length, or nothing when the model has no such clip.
std::optional<engine::Seconds> Play(const Model& model, const std::string& clip) {
  auto* animator = AnimatorWith(model, clip);
  if (!animator) return std::nullopt;
  animator->Play(clip);
  return animator->Length(clip);
}

bool FadeToIdle(const Model& model) {
  auto* animator = AnimatorWith(model, "Idle");
  if (animator) animator->CrossFade("Idle");
  return animator != nullptr;
}

}  // namespace

WorldAnimationPlayerController& WorldAnimationPlayerController::OfMenu() {
  return MenuController::Instance().WorldsPanel->Get<WorldAnimationPlayerController>();
}

void WorldAnimationPlayerController::OnEnable() {
  Listen(hub::Hub().OnPlayerProgressReceived,
         &WorldAnimationPlayerController::SwitchBetweenLockToUnlockWorlds);
  Listen(hub::Hub().OnGameStuffSuccess, &WorldAnimationPlayerController::OnGameSettings);
  // A number above 0 was left by PlayUnlockAnimation while the map was hidden. This branch needs
  // no refresh of its own, since Unlock ends with one.
  if (const int opened = PuzzleState().UnlockedWorldForUnlockAnimation; opened > 0) {
    StartRoutine(Unlock(opened));
  } else {
    SwitchBetweenLockToUnlockWorlds();
  }
  ShouldDisplayNewWorld();
  tap_busy_ = false;
  // This waits a frame before it acts, which gives an entry clip started below the time to cancel
  // it.
  Restart(resuming_, ResumeIdling());
  // Here and not in OnStart, or the worlds would stand there for a frame before they enter.
  if (!std::exchange(shown_before_, true)) PlayFirstShowing();
}

void WorldAnimationPlayerController::OnDisable() {
  // A tap or question that was under way as the map went away must not block the taps of the next
  // showing.
  tap_busy_ = asking_ = false;
  SwitchOffEffects();
}

bool WorldAnimationPlayerController::CheckIfWorldIsLocked(int index) {
  // World 0 is settled before the stored rows are asked, so it is open even with nobody signed in.
  return index > 0 && WorldViewController::CheckIfWorldIsLockedWithoutPrompt(index);
}

void WorldAnimationPlayerController::SwitchBetweenLockToUnlockWorlds() {
  if (const auto user = state::SignedInUser()) PuzzleState().unlockedWorld = user->CurrentWorld();

  const records::ProgressList progress = StoredProgress();
  for (const WorldUnlockAndLockModel& world : AvailableWorlds) {
    // Rows are matched by their world number and not by position, so their order and any gaps
    // don't matter.
    const auto row =
        std::ranges::find(progress, world.WorldNumber, &records::PlayerProgressInfo::World);
    // The first world is never locked, whatever the stored rows leave out.
    const bool open = world.WorldNumber <= 0 || row != progress.end();
    Show(world.UnlockedModel, open);
    Show(world.LockedModel, !open);
    // The lookup with at() throws when the list is too short, so WorldCounterObjects needs an
    // entry for every WorldNumber, even if that entry is an empty handle.
    Show(WorldCounterObjects.at(world.WorldNumber), open);
    // The first world can be open without a row. Its counter text then stays as it is.
    if (row != progress.end()) AssignWorldText((*row)->Level, world.WorldNumber);
  }
}

void WorldAnimationPlayerController::AssignWorldText(int level, int world) {
  if (!base::HasIndex(WorldCounterText, world)) return;
  const int total = PuzzleState().GetPuzzlesInWorld(world);
  // Levels count from 0, so a highest solved level of 4 means 5 solved, and -1 means none. With 20
  // puzzles, level 24 is held at "20/20". The saturating sum keeps the largest int from
  // overflowing.
  const int solved = std::clamp(base::SaturatingAdd(level, 1), 0, total);
  WorldCounterText[world]->text = std::to_string(solved) + "/" + std::to_string(total);
}

bool WorldAnimationPlayerController::ShouldDisplayNewWorld() {
  Show(NewWorld, AppData::IsNewWorldAvailable);
  return AppData::IsNewWorldAvailable;
}

void WorldAnimationPlayerController::PlayPressedAnimation(int worldNumber) {
  if (!tap_busy_) StartRoutine(AnswerTap(worldNumber));
}

void WorldAnimationPlayerController::PlayPressedAnimationNewWorld() {
  if (!tap_busy_) StartRoutine(AnswerNewWorldTap());
}

void WorldAnimationPlayerController::PlayAnimationForNewWorld() {
  if (Running()) StartRoutine(EnterAndIdle(NewWorldModel));
}

void WorldAnimationPlayerController::PlayUnlockAnimation(int worldNumber) {
  if (Running()) {
    StartRoutine(Unlock(worldNumber));
  } else {
    // OnEnable picks this number up. 0 stands for no unlock waiting, so world 0 can't be kept this
    // way.
    PuzzleState().UnlockedWorldForUnlockAnimation = worldNumber;
  }
}

void WorldAnimationPlayerController::NewWorldOptionCallback(bool result) {
  // Lowered first, so that the loop in AnswerNewWorldTap sees the question as answered and leaves
  // the busy flag to this method.
  asking_ = false;
  if (result && !ConnectivityHelper::Instance().IfNetworkError()) {
    base::Use<platform::LinkOpener>().Open(AppData::GameUpdateUrl);
  }
  PlayAnimationForNewWorld();
  tap_busy_ = false;
}

void WorldAnimationPlayerController::PlayFirstShowing() {
  // OnEnable skips this refresh when an unlock is waiting, and the right models must be showing
  // before they enter.
  SwitchBetweenLockToUnlockWorlds();
  for (const WorldUnlockAndLockModel& world : AvailableWorlds) {
    StartRoutine(CheckIfWorldIsLocked(world.WorldNumber)
                     ? EnterAndIdle(world.LockedModel)
                     : EnterAndIdle(world.UnlockedModel, world.EntryPFX, world.IdlePFX));
  }
  // Lowered only after the loop. Each EnterAndIdle tests it at its start, so lowering it sooner
  // would take the entry from the worlds still to come.
  CommonCanvasManager::Instance().PlayWorldEntryAnimation = false;
}

void WorldAnimationPlayerController::SwitchOffEffects() {
  for (const WorldUnlockAndLockModel& world : AvailableWorlds) {
    for (const Object& effect : {world.EntryPFX, world.IdlePFX, world.TapPFX}) Show(effect, false);
  }
}

void WorldAnimationPlayerController::OnGameSettings() {
  if (ShouldDisplayNewWorld()) PlayAnimationForNewWorld();
}

// The entry effect starts halfway through the clip: after 1 second of a 2-second one. Without the
// flag or the clip the model goes straight to its idling.
Routine WorldAnimationPlayerController::EnterAndIdle(Object model, Object entry_effect,
                                                     Object idle_effect) {
  if (CommonCanvasManager::Instance().PlayWorldEntryAnimation) {
    if (const auto length = Play(model, "Entry")) {
      // A pending ResumeIdling would fade this model to "Idle" and switch the effects off in the
      // middle of its entry.
      resuming_.Stop();
      co_await engine::Wait(*length / 2);
      Show(entry_effect, true);
      co_await engine::Wait(*length / 2);
    }
  }
  if (FadeToIdle(model)) Show(idle_effect, true);
}

Routine WorldAnimationPlayerController::ResumeIdling() {
  co_await engine::NextFrame();
  SwitchOffEffects();
  for (const WorldUnlockAndLockModel& world : AvailableWorlds) {
    if (CheckIfWorldIsLocked(world.WorldNumber)) continue;
    Show(world.IdlePFX, true);
    FadeToIdle(world.UnlockedModel);
  }
}

Routine WorldAnimationPlayerController::AnswerTap(int world) {
  tap_busy_ = true;
  // Read once, before the wait. The model that plays and the decision to open the level map then
  // agree, even if new progress arrives during the clip.
  const bool locked = CheckIfWorldIsLocked(world);
  if (base::HasIndex(AvailableWorlds, world)) {
    // A copy, because a reference into the vector could dangle if the list changed during the
    // wait.
    const WorldUnlockAndLockModel tapped = AvailableWorlds[world];
    const Object model = locked ? tapped.LockedModel : tapped.UnlockedModel;
    if (const auto length = Play(model, "Tap")) {
      if (!locked) Show(tapped.TapPFX, true);
      co_await engine::Wait(*length);
    }
    if (FadeToIdle(model)) Show(tapped.IdlePFX, true);
  }
  tap_busy_ = false;
  // A world outside AvailableWorlds plays no clip but still gets here. A locked one ends with its
  // animation.
  if (!locked) MenuButtonController::Instance().PlayCinematic(world);
}

// The map stays busy until the dialog is answered, or until it is gone unanswered, as when another
// question has taken its place.
Routine WorldAnimationPlayerController::AnswerNewWorldTap() {
  tap_busy_ = true;
  if (const auto length = Play(NewWorldModel, "Tap")) co_await engine::Wait(*length);
  // A refusal has to free the taps itself, since no dialog opens whose answer would do it.
  if (ConnectivityHelper::Instance().IfNetworkError()) {
    tap_busy_ = false;
    co_return;
  }
  const engine::Handle<QuitManager> dialog = CommonCanvasManager::Instance().ConfirmDialog();
  asking_ = true;
  // The callback holds a handle, so an answer that comes after this component is gone does
  // nothing.
  dialog->ShowCustomMessage(AppData::NewWorldAvailableTitle, AppData::NewWorldAvailableMessage,
                            [self = engine::Handle(this)](bool yes) {
                              if (self) self->NewWorldOptionCallback(yes);
                            });
  // The dialog is shared, and its title is what tells this question from another shown in the same
  // panel.
  while (asking_ && dialog && dialog->node().ActiveSelf() &&
         dialog->HasTitle(AppData::NewWorldAvailableTitle)) {
    co_await engine::NextFrame();
  }
  // Still true here means that no answer came, so the taps are freed now. After an answer,
  // NewWorldOptionCallback has done it.
  if (std::exchange(asking_, false)) tap_busy_ = false;
}

Routine WorldAnimationPlayerController::Unlock(int world) {
  if (base::HasIndex(AvailableWorlds, world)) {
    const WorldUnlockAndLockModel opened = AvailableWorlds[world];
    if (const auto length = Play(opened.LockedModel, "Unlock")) co_await engine::Wait(*length);
    // Cleared only when the clip is over. Until then a stored number would make OnEnable play the
    // unlock again.
    PuzzleState().UnlockedWorldForUnlockAnimation = 0;
    Show(opened.LockedModel, false);
    Show(opened.UnlockedModel, true);
    StartRoutine(EnterAndIdle(opened.UnlockedModel));
  }
  co_await engine::NextFrame();
  // The stored progress has the last word on which model shows, and this also brings the counters
  // up to date.
  SwitchBetweenLockToUnlockWorlds();
}

}  // namespace shell
