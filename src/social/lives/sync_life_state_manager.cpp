#include "social/lives/sync_life_state_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/find.h"
#include "engine/scene/input.h"
#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"

namespace social {
namespace {

using state::FileHelper;

constexpr auto kFirstUpload = 10s;
constexpr auto kUploadPeriod = 300s;
constexpr auto kHubPoll = 0.1s;

}  // namespace

void SyncLifeStateManager::AddToSync(const records::SyncState& state) {
  Append(fmt::format("{},{},{},{};", base::FormatDateTime(state.TimeStamp), state.CurrentLives,
                     state.ChangedAmount, state.Reason));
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
  syncFilePath = state::AppData::DataPath("/syncLife.txt");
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
  if (sent.empty() || !journal || !journal->starts_with(sent)) return;
  FileHelper::WriteAllBytes(syncFilePath, journal->substr(sent.size()));
}

}  // namespace social
