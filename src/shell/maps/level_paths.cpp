// The level map's paths, the looks of its buttons, and the challenge block.
#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/motion/tween.h"
#include "engine/render/drawable.h"
#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/maps/level_input_controller.h"
#include "shell/maps/level_pfx_manager.h"
#include "shell/maps/stored_progress.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"
#include "social/map/friends_progress_view_controller.h"

namespace shell {
namespace {

using engine::Node;

constexpr int kBodyChild = 1;
constexpr int kShadowChild = 2;
constexpr auto kFocusTime = 0.5s;

bool HasReceivedChallenges() { return !hub::Hub().ReceivedChallengeList.empty(); }

// One past the last level in a world that is solved.
int NextLevelOf(int world) {
  // Nothing stored gives -1 + 1 = 0, the first level. In a world of 20, a stored 6 gives 7 and a
  // stored 19 gives 20, which has no button. The saturating sum keeps a huge stored number from
  // overflowing before the clamp.
  return std::clamp(base::SaturatingAdd(StoredLevel(world).value_or(-1), 1), 0,
                    PuzzleState().GetPuzzlesInWorld(world));
}

// Sets tag and look together, since Tap goes by the tag and the player by the meshes.
void Dress(Node& button, std::string_view tag, render::MeshPtr body, render::MeshPtr shadow) {
  button.tag = tag;
  button.Child(kBodyChild).Get<render::MeshRenderer>().mesh = std::move(body);
  button.Child(kShadowChild).Get<render::MeshRenderer>().mesh = std::move(shadow);
}

// Hidden first, so that nothing finds or hits it for the rest of the frame.
void Discard(const engine::Handle<Node>& node) {
  // An empty handle is normal here: DisableChallenge passes on block_ whether or not there is a
  // block.
  if (!node) return;
  node->SetActive(false);
  node->Destroy();
}

}  // namespace

LevelInputController* LevelInputController::OfMenu() {
  const auto* menu = MenuController::Find();
  return menu ? menu->CurrentMapPanel->FindBelow<LevelInputController>() : nullptr;
}

void LevelInputController::OnCreate() { camera_start_ = node().Position(); }

// The order matters: the paths must exist before CheckLevelLock dresses their buttons, and the
// listeners are in place before the received challenges are asked for, so the answer finds them.
void LevelInputController::OnEnable() {
  // The menu's camera draws over this one, and clearing the colour would wipe out the map.
  // OnDisable puts it back.
  menuCamera->clear = engine::Camera::Clear::kDepthOnly;
  PuzzleState().loggedOut = false;
  ResetDrag();
  if (world.empty()) BuildPaths();
  CheckLevelLock();

  hub::MainApp& hub = hub::Hub();
  Listen(hub.OnGetReceiveChallengesSuccess, &LevelInputController::OnReceivedChallenges);
  Listen(hub.OnGetReceivedChallengesError,
         [](const std::string& error) { base::LogError("Received challenges: {}", error); });
  Listen(hub.OnChallengeCompletedNotifySuccess, &LevelInputController::CheckForChallenge);
  Listen(hub.OnNewChallengeReceived, &LevelInputController::CheckLevelLock);
  Listen(hub.OnPlayerProgressReceived, &LevelInputController::CheckLevelLock);
  if (!ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) {
    hub.GetChallengedPuzzles(records::ChallengedPuzzleType::RECEIVED);
  }
}

void LevelInputController::OnDisable() {
  if (menuCamera) menuCamera->clear = engine::Camera::Clear::kColor;
}

// Checks both indices, so callers may ask for a level past the end; LockLevel uses the null to end
// its loop.
Node* LevelInputController::ButtonOf(int world_index, int level) const {
  const bool exists =
      base::HasIndex(levels, world_index) && base::HasIndex(levels[world_index], level);
  return exists ? levels[world_index][level].get() : nullptr;
}

// Gives `world`, `levels` and `pieces_` the same size, so one index fits all three. A filled
// `world` is also the sign that this has run.
void LevelInputController::BuildPaths() {
  const int count = PuzzleState().GetMaxWorlds();
  levels.resize(count);
  pieces_.resize(count);
  // Each world's road is laid when it is first shown, which keeps opening the map quick.
  for (int w = 0; w < count; ++w) {
    world.emplace_back(pathHolder->AddInactiveChild("world" + std::to_string(w)));
  }
}

void LevelInputController::BuildPath(int w) {
  for (const Object& piece : std::exchange(pieces_[w], {})) Discard(piece);
  // The old buttons went with their pieces, so their handles must go too, or the new ones would be
  // added behind them.
  levels[w].clear();
  const auto place = [&](const engine::Template& source, std::string name, int index) -> Node& {
    Node& piece = world[w]->Instantiate(source);
    piece.name = std::move(name);
    pieces_[w].emplace_back(piece);
    return piece.SetLocalPosition({neighbourDistance * index, 0, 0})
        .SetLocalRotation(engine::Euler(0, 180, 0));
  };

  const int count = PuzzleState().GetPuzzlesInWorld(w);
  // Rounded up: 10 levels give 13 / 4 = 3 pieces. The third holds levels 8 and 9, and its other
  // two buttons are hidden.
  const int piece_count = (count + puzzlesInOnePath - 1) / puzzlesInOnePath;
  place(endPath.at(w), "panelLeft", -1);
  for (int i = 0; i < piece_count; ++i) {
    Node& piece = place(paths.at(w)[i % paths[w].size()], "panel" + std::to_string(i), i);
    for (int slot = 0; slot < puzzlesInOnePath; ++slot) {
      Node& button = piece.Child(slot);
      const int level = i * puzzlesInOnePath + slot;
      button.SetActive(level < count);
      if (level >= count) continue;
      button.name = std::to_string(level);
      button.tag = kLevelLockedTag;
      button.FindBelow<render::Text3D>()->text = std::to_string(level + 1);
      // Added in level order without gaps, so the index in `levels` is the level itself.
      levels[w].emplace_back(button);
    }
  }
  place(endPath[w], "panelRight", piece_count);
}

void LevelInputController::CheckLevelLock() {
  // First, or the level that it frees might be one that the pass has just locked.
  DisableChallenge();
  ShowCurrentWorld(MenuController::Instance().worldNum());
  // LockLevel takes a count that includes the next level, hence the + 1.
  LockLevel(shown_world_, NextLevelOf(shown_world_) + 1);
  // After LockLevel, which opens the next level; the challenge block then locks that button again.
  CheckForChallenge();
}

// A path built here has its tags but not yet its meshes, so LockLevel or ResetLevel has to follow,
// as in CheckLevelLock. The number of levels is compared with the buttons built, and a difference
// lays the whole path anew.
void LevelInputController::ShowCurrentWorld(int w) {
  if (world.empty()) return;
  shown_world_ = std::clamp<int>(w, 0, std::ssize(world) - 1);
  // Editors' choice levels may have arrived since it was built.
  if (pieces_[shown_world_].empty() ||
      std::ssize(levels[shown_world_]) != PuzzleState().GetPuzzlesInWorld(shown_world_)) {
    BuildPath(shown_world_);
  }
  for (int i = 0; i < std::ssize(world); ++i) world[i]->SetActive(i == shown_world_);
  node().Get<LevelPFXManager>().EnableWorldLevelPFX(shown_world_);
  node().Get<social::FriendsProgressViewController>().PlaceImages(shown_world_);
}

void LevelInputController::ResetLevel() {
  if (world.empty()) return;
  for (const Object& button : levels[shown_world_]) {
    Dress(*button, kLevelLockedTag, LockedMesh[shown_world_], LockedShadowMesh[shown_world_]);
  }
}

// `w` has to be the world shown, as ResetLevel and MoveToPosition work on that one. With n = 6,
// levels 0 to 4 get the solved look and level 5 that of the next to play. An `n` below 1 counts as
// 1, so the first level is open at the least. With all levels solved, `next` has no button and
// only the solved look is given out.
void LevelInputController::LockLevel(int w, int n) {
  ResetLevel();
  const int next = std::max(n, 1) - 1;
  for (int level = 0; level < next && ButtonOf(w, level); ++level) {
    Dress(*ButtonOf(w, level), kLevelUnlockedTag, CurrentMesh[w], CurrentShadowMesh[w]);
  }
  if (Node* button = ButtonOf(w, next)) {
    Dress(*button, kLevelUnlockedTag, DoneMesh[w], DoneShadowMesh[w]);
  }
  MoveToPosition(next);
}

void LevelInputController::MoveToPosition(int currPos) {
  if (world.empty()) return;
  const int level = std::clamp<int>(currPos, 0, std::ssize(levels[shown_world_]) - 1);
  Node& button = *levels[shown_world_][level];

  engine::Vec3 goal = node().Position();
  // Levels lie 22 / 4 = 5.5 apart, so level 6 puts the camera at 33 - 5 = 28. The tween runs on
  // the camera's node, where Press, Drag and Wheel can stop it.
  goal.x = neighbourDistance / puzzlesInOnePath * level - buttonDistance;
  motion::MoveTo(node(), goal, kFocusTime, {.ease = motion::Ease::kOutCubic});
  if (!HasReceivedChallenges()) {
    DisableChallenge();
    button.tag = kLevelUnlockedTag;
  }
  node().Get<LevelPFXManager>().EnableCurrentLevelPFX(*world[shown_world_], button);
}

// The block belongs only in the highest unlocked world, for a signed-in user with a challenge
// waiting; in any other case a block left standing is removed.
void LevelInputController::CheckForChallenge() {
  if (hub::Hub().CurrentUser() && HasReceivedChallenges() &&
      shown_world_ == hub::Hub().HighestUnlockedWorld) {
    PlaceChallenge(shown_world_, NextLevelOf(shown_world_));
  } else {
    DisableChallenge();
  }
}

void LevelInputController::PlaceChallenge(int w, int currPos) {
  // There is one block at most, and the button that the old one held is freed before another is
  // taken.
  DisableChallenge();
  if (!base::HasIndex(challengeBlocks, w) || currPos < 0) return;
  block_ = pathHolder->Instantiate(challengeBlocks[w]);
  block_->name = block_->tag = kChallengeBlockTag;
  // Level 6 is slot 2 of piece 1, so the block stands at x = 3.11 + 22 = 25.11.
  const int piece = currPos / puzzlesInOnePath;
  block_->SetPosition(challengePos[currPos % puzzlesInOnePath] +
                      engine::kRight * (neighbourDistance * piece));
  nextToChallenge = ButtonOf(w, currPos);
  // Only the tag changes and the meshes stay, so DisableChallenge can undo it by setting the tag
  // back.
  if (nextToChallenge) nextToChallenge->tag = kLevelLockedTag;
}

void LevelInputController::DisableChallenge() {
  Discard(std::exchange(block_, nullptr));
  if (const Object freed = std::exchange(nextToChallenge, nullptr)) freed->tag = kLevelUnlockedTag;
}

void LevelInputController::OnReceivedChallenges() {
  if (!HasReceivedChallenges()) {
    // Reading loggedOut also clears it, so the full pass runs once after a logout and not with
    // each answer.
    DisableChallenge();
  } else if (std::exchange(PuzzleState().loggedOut, false)) {
    CheckLevelLock();
  }
}

}  // namespace shell
