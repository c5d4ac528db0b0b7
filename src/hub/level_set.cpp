// The worlds' own levels: the set by which the server replaces the built-in one, and the editors'
// choice that it adds behind them. Both are saved for offline play.
#include <algorithm>
#include <tuple>

#include "base/crypto.h"
#include "base/log.h"
#include "base/numbers.h"
#include "hub/main_app_impl.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/files/file_helper.h"
#include "state/files/serializer.h"
#include "state/levels/puzzles.h"
#include "state/load_save_puzzle.h"

namespace hub {
namespace {

using records::PuzzleList;
using state::AppData;
using state::AppSettings;
using state::DefaultPuzzles;
using state::Serializer;

void SerializeAndSaveEditorChoicePuzzles(const PuzzleList& puzzles, const std::string& hash) {
  if (puzzles.empty()) return;
  DefaultPuzzles saved{.Hash = hash};
  for (const auto& puzzle : puzzles) {
    saved.savedPuzzles.push_back({puzzle->Question, puzzle->Solution, puzzle->World, 0});
  }
  // A failure is in the log, and costs only these levels at the next offline start.
  std::ignore = Serializer::Save(AppData::EDITORS_CHOICE_PATH(), saved);
}

// The world map keeps a thumbnail under a level's place, and a new choice may put another level
// in a place that the saved one held. An empty choice leaves no place to show, nor a file.
bool MovesEditorsChoice(const PuzzleList& taken) {
  if (taken.empty()) return false;
  const auto saved = Serializer::Load<DefaultPuzzles>(AppData::EDITORS_CHOICE_PATH());
  return !saved || !std::ranges::equal(
                       saved->savedPuzzles, taken, {},
                       [](const state::SerializedPuzzle& level) {
                         return std::tie(level.World, level.Question);
                       },
                       [](const auto& level) { return std::tie(level->World, level->Question); });
}

// Not for an answer that comes after a logout: the login panel must stay, to sign in again.
void OpenWorldMap(MainApp& hub) {
  const bool login_is_due = PuzzleState().loggedOut && !PuzzleState().isLoginInitiated;
  if (!login_is_due || !IsOnLoginPanel()) hub.ChangeScene();
}

}  // namespace

void MainApp::Impl::ConnectLevelSet() {
  Route(m_jabber.OnGetEditorsPuzzleSuccess, MSG_GET_EDITORS_PUZZLES_SUCCESS,
        &Impl::HandleGetEditorsPuzzlesSuccess);
  Route(m_jabber.OnGetEditorsPuzzlesError, MSG_GET_EDITORS_PUZZLES_ERROR,
        &Impl::HandleGetEditorsPuzzlesError);
  Route(m_jabber.OnGetCurrentLevelSetHashSuccess, MSG_GET_CURRENT_LEVEL_SET_HASH_SUCCESS,
        &Impl::HandleCurrentLevelSetHashSuccess);
  Receive(
      m_jabber.OnGetCurrentLevelSetHashError, MSG_GET_CURRENT_LEVEL_SET_HASH_ERROR,
      [this](const std::string& error) { KeepLevelSet(error, hub.OnCurrentLevelSetHashError); });
  Route(m_jabber.OnGetCurrentLevelSetSuccess, MSG_GET_CURRENT_LEVEL_SET_SUCCESS,
        &Impl::HandleCurrentLevelSetSuccess);
  Receive(m_jabber.OnGetCurrentLevelSetError, MSG_GET_CURRENT_LEVEL_SET_ERROR,
          [this](const std::string& error) { KeepLevelSet(error, hub.OnCurrentLevelSetError); });
  Route(m_jabber.OnGetAssetBundlesSuccess, MSG_GET_ASSET_BUNDLES_SUCCESS,
        hub.OnGetAssetBundlesSuccess);
  Route(m_jabber.OnGetAssetBundlesError, MSG_GET_ASSET_BUNDLES_ERROR, hub.OnGetAssetBundlesError);
}

void MainApp::GetEditorsPuzzles(const records::PuzzleQuery& query) {
  impl_->m_jabber.GetEditorsPuzzles(query);
}

bool MainApp::Impl::HasEditorsPuzzles() const {
  return !std::ranges::all_of(hub.editorsChoicePuzzles, &PuzzleList::empty);
}

// Puts the levels behind their worlds' own, and answers those that had a world to go to.
PuzzleList MainApp::Impl::TakeEditorsPuzzles(const PuzzleList& puzzles) {
  PuzzleList taken;
  for (const auto& puzzle : puzzles) {
    if (!base::HasIndex(hub.editorsChoicePuzzles, puzzle->World)) {
      base::LogWarning("Skipping an editors' choice level of the unknown world {}", puzzle->World);
      continue;
    }
    hub.editorsChoicePuzzles[puzzle->World].push_back(puzzle);
    taken.push_back(puzzle);
  }
  PuzzleState().p.AddEditorsPuzzle();
  PuzzleState().p.AddEditorsPuzzleSolutions();
  return taken;
}

// After an online login it is this answer, good or bad, that opens the world map.
void MainApp::Impl::HandleGetEditorsPuzzlesSuccess(const PuzzleList& puzzles,
                                                   const std::string& hash) {
  if (HasEditorsPuzzles()) {
    TakeProgressAwaitingLevels();
    OpenWorldMap(hub);
    return;
  }
  const PuzzleList taken = TakeEditorsPuzzles(puzzles);
  TakeProgressAwaitingLevels();
  if (MovesEditorsChoice(taken)) {
    state::FileHelper::DeleteFilesIn(AppData::PUZZLE_IMAGE_DIRECTORY());
  }
  SerializeAndSaveEditorChoicePuzzles(taken, hash);
  hub.EditorsChoiceHash = hash;
  OpenWorldMap(hub);
  hub.OnGetEditorsPuzzlesSuccess.Raise();
}

void MainApp::Impl::HandleGetEditorsPuzzlesError(const std::string& error) {
  base::LogWarning("GetEditorsPuzzles failed: {}", error);
  TakeProgressAwaitingLevels();
  OpenWorldMap(hub);
  hub.OnGetEditorsPuzzlesError.Raise(error);
}

void MainApp::LoadSavedEditorsPuzzles() {
  if (impl_->HasEditorsPuzzles()) return;
  const auto saved = Serializer::Load<DefaultPuzzles>(AppData::EDITORS_CHOICE_PATH());
  if (!saved) return;
  PuzzleList puzzles;
  for (const auto& level : saved->savedPuzzles) {
    puzzles.push_back(
        std::make_shared<records::PuzzleInfo>(records::PuzzleInfo{.Question = level.Question,
                                                                  .Solution = level.Solution,
                                                                  .World = level.World,
                                                                  .Level = level.Level}));
  }
  impl_->TakeEditorsPuzzles(puzzles);
}

void MainApp::GetCurrentLevelSetHash() { impl_->m_jabber.GetCurrentLevelSetHash(); }

void MainApp::Impl::HandleCurrentLevelSetHashSuccess(const std::string& key) {
  if (key != AppSettings::CurrentLevelHashKey.Get()) {
    tempCurrentLevelSetHash = key;
    hub.GetCurrentLevelSet();
  } else {
    ApplyHeldLevelSet();
  }
  hub.OnCurrentLevelSetHashSuccess.Raise(key);
}

void MainApp::Impl::ApplyHeldLevelSet() {
  const auto& key = AppSettings::CurrentLevelHashKey;
  if (key.Get() != key.fallback) hub.UpdateLocalPuzzles();
}

// With no word from the server the player gets the levels of the last run, as when offline.
void MainApp::Impl::KeepLevelSet(const std::string& error, const ErrorEvent& event) {
  base::LogWarning("Cannot get the level set: {}", error);
  ApplyHeldLevelSet();
  event.Raise(error);
}

void MainApp::GetCurrentLevelSet() { impl_->m_jabber.GetCurrentLevelSet(); }

void MainApp::Impl::HandleCurrentLevelSetSuccess(
    const std::vector<records::DefaultPuzzleInfo>& levels) {
  hub.OnCurrentLevelSetSuccess.Raise(levels);
  if (!levels.empty()) SaveLevelSet(levels);
  hub.UpdateLocalPuzzles();
  // The thumbnails show the set before.
  state::FileHelper::DeleteFilesIn(AppData::PUZZLE_IMAGE_DIRECTORY());
}

void MainApp::Impl::SaveLevelSet(const std::vector<records::DefaultPuzzleInfo>& levels) {
  // Fetched again for a damaged file, the set is the one whose key the device holds.
  const auto& held = AppSettings::CurrentLevelHashKey;
  std::string hash = tempCurrentLevelSetHash.value_or("");
  if (hash.empty() && held.Get() != held.fallback) hash = held.Get();
  const DefaultPuzzles set{.savedPuzzles = levels, .Hash = std::move(hash)};
  const std::string path = AppData::CURRENT_LEVEL_SET_PATH();
  // The key says that the device holds the set, so it is stored only once that is so.
  if (!Serializer::Save(path, set)) return;
  if (tempCurrentLevelSetHash) AppSettings::CurrentLevelHashKey.Set(*tempCurrentLevelSetHash);
  tempCurrentLevelSetHash = "";
  SetCurrentLevelFileModifiedHash(path);
}

void MainApp::UpdateLocalPuzzles() {
  const auto saved = Serializer::Load<DefaultPuzzles>(AppData::CURRENT_LEVEL_SET_PATH());
  if (!saved) {
    // The answer leads here again, and may well leave no file either.
    if (!std::exchange(impl_->missing_level_set_requested, true)) GetCurrentLevelSet();
    return;
  }
  for (const auto& level : saved->savedPuzzles) {
    PuzzleState().p.UpdateLocalPuzzle(level.World, level.Level, level.Question, level.Solution);
  }
}

void MainApp::GetNewAssetBundles() { impl_->m_jabber.GetNewAssetBundles(); }

std::string MainApp::GetFileHash(const std::string& path) {
  if (const auto bytes = state::FileHelper::ReadAllBytes(path)) return base::Md5Hex(*bytes);
  base::LogError("exception: cannot read {}", path);
  return "";
}

void MainApp::SetCurrentLevelFileModifiedHash(const std::string& path) {
  AppSettings::CurrentLevelFileModifiedHash.Set(GetFileHash(path));
}

bool MainApp::NotModified(const std::string& path) {
  return GetFileHash(path) == AppSettings::CurrentLevelFileModifiedHash.Get();
}

}  // namespace hub
