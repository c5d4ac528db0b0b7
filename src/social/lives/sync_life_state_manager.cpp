/*
 * Keeps a text file of life changes and uploads it to the server at intervals. Each change is
 * appended as a line; an upload sends the whole file and remembers its text, and a success removes
 * just that text from the front. A note in the preferences covers a record whose line may not have
 * been written, and it is settled at creation, before the first upload.
 */
#include "social/lives/sync_life_state_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/find.h"
#include "engine/scene/input.h"
#include "hub/main_app.h"
#include "platform/preferences.h"
#include "shell/canvas/connectivity_helper.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"

namespace social {
namespace {

using state::FileHelper;

constexpr auto kFirstUpload = 10s;
constexpr auto kUploadPeriod = 300s;
constexpr auto kHubPoll = 0.1s;

platform::Preferences& Preferences() { return base::Use<platform::Preferences>(); }

}  // namespace

void SyncLifeStateManager::AddToSync(const records::SyncState& state) {
  // A line reads time, count, change, reason and a closing semicolon, so losing a life down to 4
  // ends in "4,-1," and the reason.
  Append(fmt::format("{},{};", base::FormatDateTime(state.TimeStamp), Owed(state)));
}

// The time is left out so that the note can be compared with the end of a journal line.
std::string SyncLifeStateManager::Owed(const records::SyncState& state) {
  return fmt::format("{},{},{}", state.CurrentLives, state.ChangedAmount, state.Reason);
}

void SyncLifeStateManager::AddOwed(const records::SyncState& state) {
  AddToSync(state);
  // The note goes last: if the game stops in between, the next start finds the record in the last
  // line and does not add it twice.
  Preferences().DeleteKey(kOwedRecordKey);
}

// A journal that the server took in the meantime gets the record again, which only repeats the
// count that the server holds.
void SyncLifeStateManager::AddWhatIsOwed() {
  const std::string owed = Preferences().GetString(kOwedRecordKey);
  if (owed.empty()) return;
  auto lines = base::Split(FileHelper::ReadAllBytes(syncFilePath).value_or(""), '\n');
  std::erase(lines, "");
  // The leading comma makes the count match as a whole field; without it a note of "4,-1,x" would
  // match a line holding "14,-1,x".
  if (lines.empty() || !lines.back().ends_with("," + owed + ";")) {
    base::LogWarning("The life journal is given the record that it missed: {}", owed);
    // The note has no time, so the line gets the present one.
    Append(fmt::format("{},{};", base::FormatDateTime(base::Now()), owed));
  }
  Preferences().DeleteKey(kOwedRecordKey);
}

void SyncLifeStateManager::TryLifeSync() {
  if (!FileHelper::Exists(syncFilePath)) return;
  std::string journal = FileHelper::ReadAllBytes(syncFilePath).value_or("");
  if (journal.empty()) return;
  if (shell::ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) return;

  auto lines = base::Split(journal, '\n');
  std::erase(lines, "");
  sent_ = std::move(journal);
  hub::Hub().SyncLifeState(lines);
}

void SyncLifeStateManager::OnCreate() {
  engine::KeepAcrossScenes(node());
  port_.emplace(*this);
  // The path must be set before AddWhatIsOwed, which reads and appends to that file.
  syncFilePath = state::AppData::DataPath("/syncLife.txt");
  AddWhatIsOwed();
}

void SyncLifeStateManager::OnEnable() { StartRoutine(RegisterEvents()); }

void SyncLifeStateManager::OnStart() {
  InvokeRepeating("TryLifeSync", kFirstUpload, kUploadPeriod, [this] { TryLifeSync(); });
}

void SyncLifeStateManager::OnUpdate() {
  if (engine::Input().ShortcutPressed('z')) Append("Date,20,+1,Timer");
  if (engine::Input().ShortcutPressed('x')) TryLifeSync();
}

engine::Routine SyncLifeStateManager::RegisterEvents() {
  while (!hub::MainApp::m_mainApp) co_await engine::Wait(kHubPoll);
  Listen(hub::Hub().OnSyncLifeStateSuccess, &SyncLifeStateManager::RemoveSentLines);
  // After an error the file is left whole, and the next attempt sends it again.
  Listen(hub::Hub().OnSyncLifeStateError, [this] { sent_.clear(); });
}

void SyncLifeStateManager::Append(const std::string& line) {
  if (!FileHelper::AppendAllText(syncFilePath, line + '\n')) {
    base::LogError("Cannot write to the life journal");
  }
}

// The journal only grows at its end, so whatever was added during the upload follows what was sent.
void SyncLifeStateManager::RemoveSentLines() {
  const std::string sent = std::exchange(sent_, {});
  const auto journal = FileHelper::ReadAllBytes(syncFilePath);
  // Only a file that still begins with the sent text is cut. If two lines were sent and a third
  // was added since, the third remains.
  if (sent.empty() || !journal || !journal->starts_with(sent)) return;
  FileHelper::WriteAllBytes(syncFilePath, journal->substr(sent.size()));
}

}  // namespace social
