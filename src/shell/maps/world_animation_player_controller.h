// The world map: shows each world locked or open with its counter, plays the worlds' clips and
// effects, and runs the notice of a new world. It sits on the menu's WorldsPanel.
//
// A model may have the clips "Entry", "Idle", "Tap" and "Unlock"; one it lacks is skipped.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace render {
class Text3D;
}

namespace shell {

// All but the UnlockedModel may be absent.
struct WorldUnlockAndLockModel {
  engine::Handle<engine::Node> LockedModel, UnlockedModel;
  int WorldNumber = 0;
  engine::Handle<engine::Node> IdlePFX, EntryPFX, TapPFX;
};

class WorldAnimationPlayerController : public engine::Component {
 public:
  using Object = engine::Handle<engine::Node>;

  // The one on the menu's WorldsPanel.
  static WorldAnimationPlayerController& OfMenu();

  // These three are indexed by world.
  std::vector<WorldUnlockAndLockModel> AvailableWorlds;
  std::vector<Object> WorldCounterObjects;
  std::vector<engine::Handle<render::Text3D>> WorldCounterText;
  Object NewWorld, NewWorldModel;

  // The first world never is.
  static bool CheckIfWorldIsLocked(int index);
  void SwitchBetweenLockToUnlockWorlds();
  // `level` is the highest solved.
  void AssignWorldText(int level, int world);
  bool ShouldDisplayNewWorld();

  // Both are ignored while an earlier tap is being answered. An open world's ends in its level map.
  void PlayPressedAnimation(int worldNumber);
  void PlayPressedAnimationNewWorld();
  void PlayAnimationForNewWorld();
  // On a hidden map it waits for the next showing.
  void PlayUnlockAnimation(int worldNumber);
  void NewWorldOptionCallback(bool result);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PlayFirstShowing();
  void SwitchOffEffects();
  void OnGameSettings();
  engine::Routine EnterAndIdle(Object model, Object entry_effect = {}, Object idle_effect = {});
  engine::Routine ResumeIdling();
  engine::Routine AnswerTap(int world);
  engine::Routine AnswerNewWorldTap();
  engine::Routine Unlock(int world);

  engine::RoutineSlot resuming_;
  bool tap_busy_ = false;
  bool asking_ = false;  // The new world's question is waiting for its answer.
  bool shown_before_ = false;
};

}  // namespace shell
