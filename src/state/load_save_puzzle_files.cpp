// LoadSavePuzzle: the plain files of the data folder.
#include <algorithm>

#include "base/clock.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/data_folder_notices.h"
#include "platform/preferences.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"
#include "state/load_save_puzzle.h"
#include "state/ports.h"
#include "state/util/attempt.h"

namespace state {
namespace {

// The first half is what ParseProgressWorld reads: here world 0, level 0.
constexpr std::string_view kDefaultProgress = "W,0,P,0;cW,0,cP,0";
// The same text stands among kPrivateKeys in preference_keys.cpp, so a renamed key has to change
// in both places.
constexpr std::string_view kImageExpiryKey = "AchievementExpiryTime";
// Written behind each level, and counted by GetMaxPuzzleIndex to learn how many there are. A level
// text with a ';' of its own would count more than once.
constexpr char kRecordEnd = ';';

std::string PuzzlePath() { return AppData::DataPath("/puzzleF.txt"); }
std::string SolutionPath() { return AppData::DataPath("/solutionF.txt"); }
std::string ProgressPath() { return AppData::DataPath("/progressF.txt"); }
std::string UserPreferencePath() { return AppData::DataPath("/userPref.txt"); }
std::string StoreInfoPath() { return AppData::DataPath("/storePref.txt"); }

// False when the file cannot be read; `last_read` then stays as it is.
bool ReadInto(std::optional<std::string>& last_read, const std::string& path) {
  auto text = FileHelper::ReadAllText(path);
  if (!text) return false;
  last_read = std::move(text);
  return true;
}

// The world of "W,<world>,P,<level>;...".
std::optional<int> ParseProgressWorld(std::string_view text) {
  // Without a ';' the whole text is taken, since substr accepts npos. "W,2,P,5;..." splits into W,
  // 2, P and 5. The level must be a number too, though only the world, 2, is returned; a text cut
  // short gives null.
  const auto fields = base::Split(text.substr(0, text.find(';')), ',');
  if (fields.size() < 4 || !base::ParseInt(fields[3])) return std::nullopt;
  return base::ParseInt(fields[1]);
}

std::string ProgressText(int world, int level, int c_world, int c_level) {
  return fmt::format("W,{},P,{};cW,{},cP{}", world, level, c_world, c_level);
}

}  // namespace

void LoadSavePuzzle::SavePuzzleToFile(std::string_view question) {
  // Attempt answers true once the append returns. A std::runtime_error is logged and becomes
  // false, and the player's notice follows from that.
  if (!Attempt("Cannot keep the level",
               [&] { base::AppendToFile(PuzzlePath(), std::string(question) + kRecordEnd); })) {
    platform::Note(platform::DataFolderNotice::kNotKept);
  }
}

std::optional<std::string> LoadSavePuzzle::LoadPuzzleFromFile() {
  // The result is ignored on purpose: after a failed read the text of the last good one is
  // returned, or null if there was none.
  ReadInto(last_read_puzzles_, PuzzlePath());
  return last_read_puzzles_;
}

int LoadSavePuzzle::GetMaxPuzzleIndex() {
  // Unlike LoadPuzzleFromFile, a failed read gives 0 here and not a count of the older text. A
  // file holding "a;b;" gives 2.
  if (!ReadInto(last_read_puzzles_, PuzzlePath())) return 0;
  return static_cast<int>(std::ranges::count(*last_read_puzzles_, kRecordEnd));
}

void LoadSavePuzzle::SaveSolutionToFile(std::string_view answer) {
  // The answer goes in exactly as given, without a kRecordEnd, so any separator must already be
  // part of it.
  FileHelper::AppendAllText(SolutionPath(), answer);
}

std::optional<std::string> LoadSavePuzzle::LoadSolutionFromFile() {
  ReadInto(last_read_solutions_, SolutionPath());
  return last_read_solutions_;
}

void LoadSavePuzzle::SaveScreenShot(std::string_view png) {
  // The picture is named after the number of levels in the file at this moment. With two levels
  // kept it is 2.png; once a third is appended it is 3.png, so the order of this call and
  // SavePuzzleToFile decides the name.
  FileHelper::WriteAllBytes(
      fmt::format("{}/{}.png", AppData::PUZZLE_IMAGE_DIRECTORY(), GetMaxPuzzleIndex()), png);
}

std::optional<std::string> LoadSavePuzzle::GetProgress() {
  const std::string path = ProgressPath();
  // On the first call the default is written and then read back, so null means that the file could
  // not be read.
  if (!FileHelper::Exists(path)) FileHelper::WriteAllText(path, kDefaultProgress);
  return FileHelper::ReadAllText(path);
}

void LoadSavePuzzle::SaveProgress(int world, int level, int c_world, int c_level) {
  if (world < 0 || world >= kWorldCount) {
    base::LogError("No progress is kept for world {}", world);
    return;
  }
  // A first win finds no progress file, and need not write the default one only to replace it.
  const std::string path = ProgressPath();
  const auto progress =
      FileHelper::Exists(path) ? FileHelper::ReadAllText(path) : std::string(kDefaultProgress);
  // This must come before the write below: unlockedWorld takes the world noted before this win. An
  // unreadable file counts as empty text, and so as damaged, which gives world 0.
  const auto noted_world = ParseProgressWorld(progress.value_or(""));
  if (!noted_world) base::LogWarning("The progress file is damaged, and starts over");
  unlockedWorld = noted_world.value_or(0);

  // Levels count from 0, so in a world of 20 the last is 19. For the last world this passes
  // kWorldCount, which SetWorld takes as the last world.
  if (level >= GetPuzzlesInWorld(world) - 1) {
    if (auto* map = base::Find<LevelMapPort>()) map->SetWorld(world + 1);
  }
  if (!FileHelper::WriteAllText(path, ProgressAfter(world, level, c_world, c_level))) {
    platform::Note(platform::DataFolderNotice::kNotKept);
  }
}

void LoadSavePuzzle::PrepareProgress(int world, int level, int c_world, int c_level) const {
  // The same bounds as in SaveProgress, since ProgressAfter asks for the size of this world.
  if (world < 0 || world >= kWorldCount) return;
  // Path and text come from the same helpers as in SaveProgress, so equal arguments prepare
  // exactly what it would write.
  base::PrepareReplacement(ProgressPath(), ProgressAfter(world, level, c_world, c_level));
}

std::string LoadSavePuzzle::ProgressAfter(int world, int level, int c_world, int c_level) const {
  // In a world of 20 levels, winning level 5 of world 1 notes world 1, level 6; winning level 19
  // notes world 2, level 0. The c_ values pass through unchanged.
  if (level < GetPuzzlesInWorld(world) - 1) return ProgressText(world, level + 1, c_world, c_level);
  return ProgressText(world + 1, 0, c_world, c_level);
}

void LoadSavePuzzle::WriteProgress(int world, int level, int c_world, int c_level) {
  // Keeps the numbers as they are, with no step to the next level and no check of the world's
  // range.
  FileHelper::WriteAllText(ProgressPath(), ProgressText(world, level, c_world, c_level));
}

void LoadSavePuzzle::SaveUserPreference(std::string_view text) {
  FileHelper::WriteAllText(UserPreferencePath(), text);
}

std::string LoadSavePuzzle::LoadUserPreference() const {
  // A file that is missing or cannot be read looks the same to the caller as an empty one.
  return FileHelper::ReadAllText(UserPreferencePath()).value_or("");
}

void LoadSavePuzzle::SaveOfflineStoreInfo(std::string_view text) {
  FileHelper::WriteAllText(StoreInfoPath(), text);
}

std::string LoadSavePuzzle::LoadOfflineStoreInfo() const {
  return FileHelper::ReadAllText(StoreInfoPath()).value_or("");
}

// The stored time lies one lifetime ahead already, so pictures go after two without a launch.
void LoadSavePuzzle::CheckAndClearAchievementImages() {
  constexpr auto kLifetime = AppData::AchievementImageExpirationTime;
  auto& preferences = base::Use<platform::Preferences>();
  const base::WallTime now = base::Now();
  const auto expiry = base::ParseDateTime(preferences.GetString(kImageExpiryKey));
  // With a lifetime of 7 days, a launch on day 0 stores day 7, and pictures go from day 14 on.
  // When no time can be parsed, as on a first launch, nothing is deleted.
  if (expiry && *expiry + kLifetime <= now) {
    for (const auto& folder :
         {AppData::ACHIEVEMENT_IMAGES_DIRECTORY(), AppData::PUZZLE_IMAGE_DIRECTORY(),
          AppData::LEVEL_SCREEN_PLAYER_DP_DIRECTORY()}) {
      // A false answer leaves the remaining folders as they are.
      if (!FileHelper::DeleteFilesIn(folder)) break;
    }
  }
  // Stored on every call, whether or not anything was deleted, so regular launches keep pushing
  // the time ahead.
  preferences.SetString(kImageExpiryKey, base::FormatDateTime(now + kLifetime));
}

}  // namespace state
