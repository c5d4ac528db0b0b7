#include "hub/main_app.h"

#include <thread>

#include "base/log.h"
#include "engine/scene/find.h"
#include "hub/main_app_impl.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "platform/server_settings.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/device/device_helper.h"
#include "state/files/file_helper.h"
#include "state/load_save_puzzle.h"
#include "state/util/util.h"

namespace hub {
namespace {

using state::AppData;

constexpr auto kQuitNoticeTime = 5s;

xmpp::XmppClientSettings InitNetworkConfiguration() {
  const auto& server = base::Use<platform::ServerSettings>();
  return {
      .Host = server.domain,
      .Resource = "Tazu",
      .Platform = AppData::PLATFORM,
      .Version = AppData::VERSION,
      .DeviceId = state::DeviceHelper::GetDeviceId(),
      .Server = xmpp::TalkSocketAddress::CreateTalkSocketAddress(server.host, server.port),
      .Domain = server.domain,
      .GameService = records::Jid(server.ServiceDomain()),
      .TableService = records::Jid(server.TableServiceDomain()),
      .UseTLS = false,
  };
}

void CreateCacheFolders() {
  for (const std::string& folder :
       {AppData::AVATAR_DIRECTORY(), AppData::PUZZLE_IMAGE_DIRECTORY(),
        AppData::ACHIEVEMENT_IMAGES_DIRECTORY(), AppData::LEVEL_SCREEN_PLAYER_DP_DIRECTORY(),
        AppData::BUNDLE_DIRECTORY_PATH()}) {
    state::FileHelper::CreateFolder(folder);
  }
}

// Repeats each complaint of the frame's, with its kind, among the routine steps of the verbose log.
// Those steps are not repeated themselves, so the hook never sees its own line twice; nor is what
// the other threads say, the connection's refusals among it, which they have logged once already.
// The line's texts have been cut already.
void HandleLog(std::thread::id frame_thread, base::LogLevel level, const std::string& text) {
  using enum base::LogLevel;
  if (level == kInfo || std::this_thread::get_id() != frame_thread) return;
  const std::string_view kind = level == kWarning ? "Warning"
                                : level == kError ? "Error"
                                                  : "Exception";
  base::WriteLog(kInfo, "{}\n{}", fmt::make_format_args(text, kind));
}

}  // namespace

state::LoadSavePuzzle& PuzzleState() { return base::Use<state::LoadSavePuzzle>(); }

bool MayGoOnline() {
  auto* gate = base::Find<state::GatePort>();
  return !gate || !gate->IfNetworkErrorWithoutPrompt();
}

engine::Routine Download(std::string url, platform::HttpResponse& response,
                         platform::HttpLimits limits) {
  const auto request = base::Use<platform::Http>().Get(url, limits);
  // Even an answer that is there at once comes a frame later, as every other does.
  do {
    co_await engine::NextFrame();
  } while (!request->IsDone());
  response = request->Response();
}

MainApp::MainApp() = default;
MainApp::~MainApp() = default;

void MainApp::OnCreate() {
  m_mainApp = this;
  impl_ = std::make_unique<Impl>(*this);
  impl_->StartAfresh();
}

void MainApp::OnEnable() {
  Listen(base::LineLogged(), [frame_thread = std::this_thread::get_id()](base::LogLevel level,
                                                                         const std::string& text) {
    HandleLog(frame_thread, level, text);
  });
}

void MainApp::OnStart() { Init(); }

void MainApp::Init() {
  base::LogInfo("MainApp :{}", engine::Time().now);
  m_mainApp = this;
  impl_->StartAfresh();
  const auto token = base::Use<platform::Device>().PushToken();
  if (token && !token->empty()) state::AppSettings::PushToken.Set(*token);
}

void MainApp::OnUpdate() {
  base::Use<platform::Reachability>().ReportChanges();
  DispatchNextEvent();
}

void MainApp::DispatchNextEvent() { impl_->queue.DispatchNext(); }

session::VonskGameJabber& MainApp::Facade() { return impl_->m_jabber; }

void MainApp::BeginInvoke(std::function<void()> handler) {
  impl_->queue.BeginInvoke({MSG_CALL, std::move(handler)});
}

void MainApp::OnPause(bool paused) {
  IsApplicationRunningInBackground = paused;
  if (paused) {
    // A game in the background may be ended without another word.
    base::Use<platform::Preferences>().Save();
    return;
  }
  // Only what is waiting now, or a talkative server could hold the next frame back for good.
  for (auto waiting = impl_->queue.Size(); waiting > 0; --waiting) DispatchNextEvent();
}

bool MainApp::IsBusy() {
  // The session is asked before the queue, since its work ends by adding to the queue.
  return impl_->m_isLoggingIn || impl_->m_jabber.IsBusy() || impl_->IsRetryDue() ||
         impl_->queue.Size() > 0 || base::Use<platform::Http>().IsBusy();
}

void MainApp::HandleExceptionOnThread(const std::string& description) {
  impl_->HandleExceptionOnThread(description);
}

void MainApp::QuitApp() {
  base::LogInfo("Quitting Application");
  engine::RequestQuit();
}

MainApp::Impl::Impl(MainApp& owner) : hub(owner), m_config(InitNetworkConfiguration()) {
  // One for each feature.
  ConnectLogin();
  ConnectReconnect();
  ConnectPlayer();
  ConnectLevels();
  ConnectLevelSet();
  ConnectProgress();
  ConnectChallenges();
  ConnectEconomy();
  ConnectLives();
  ConnectFriends();
  ConnectPictures();
  ConnectGoals();
  ConnectAlerts();
  ConnectMessages();
  ConnectCardTable();
}

// Joins the worker while this is still a whole CrashReporter.
MainApp::Impl::~Impl() { m_jabber.ClearJabber(false); }

void MainApp::Impl::RouteLogged(ErrorEvent& source, CallbackMessages message, const char* request,
                                ErrorEvent* event) {
  Receive(source, message, [request, event](const std::string& error) {
    base::LogWarning("{} failed: {}", request, error);
    if (event) event->Raise(error);
  });
}

void MainApp::Impl::StartAfresh() {
  m_isLoggingIn = false;
  m_loginRetryTimer.Stop();
  queue.Clear();
  m_appDelegate.emplace();
  ClearCardTable();
  m_databaseManager.emplace();
  state::Util::StartMonitoringNetwork();
  CreateCacheFolders();

  hub.IsApplicationRunningInBackground = false;
  hub.FriendStore.ClearStore();
  hub.invitableFriends.clear();
  hub.TournamentInfoData = {};
  hub.PuzzleStore.ClearStoreAll();
  hub.Store.ClearAll();
  hub.ChallengedFriendsList.clear();
  hub.ReceivedChallengeList.clear();
  hub.editorsChoicePuzzles.assign(PuzzleState().GetMaxWorlds(), {});
  hub.EditorsChoiceHash.clear();
  hub.Achievements.clear();
  hub.RequestLifeFriends.clear();
  hub.IsLatestLocation = false;
  hub.AvailableAlerts.clear();
  hub.PlayerProgressForLevelScreen.clear();
  const auto first_launch = base::Use<platform::Preferences>().GetString(kFirstLaunchTimeKey);
  hub.FirstAppLaunchDateTime = base::ParseDateTime(first_launch).value_or(base::Now());
}

void MainApp::Impl::HandleExceptionOnThread(const std::string& description) {
  queue.BeginInvoke({MSG_EXCEPTION, [this, description] { HandleException(description); }});
}

void MainApp::Impl::HandleException(const std::string& description) {
  base::LogError("exception: {}", description);
  state::QueueToast("We faced a unrecoverable error\nApplication will now exit");
  // Real time, since an open dialog stops the game's.
  hub.Invoke(
      "QuitApp", kQuitNoticeTime, [this] { hub.QuitApp(); }, engine::Timeline::kReal);
}

std::string MainApp::Impl::CrashLogFolder() const {
  return base::Use<platform::Device>().DataFolder();
}

std::shared_ptr<records::CurrentUser> MainApp::Impl::SignedInUser() const {
  return hub.CurrentUser();
}

const state::FriendStore& MainApp::Impl::Friends() const { return hub.FriendStore; }

const std::vector<records::PuzzleList>& MainApp::Impl::EditorsChoice() const {
  return hub.editorsChoicePuzzles;
}

void MainApp::Impl::GetReward(int world, int level) { hub.GetReward(world, level); }

void MainApp::Impl::UpdateCurrentUserInfo(const std::string& progress) {
  hub.UpdateCurrentUserInfo(progress);
}

void MainApp::Impl::addChatToDataBase(const std::string& sender, const std::string& receiver,
                                      const std::string& player_name, records::GameMessageType type,
                                      const std::string& message, bool read) {
  hub.addChatToDataBase(sender, receiver, player_name, type, message, read);
}

void MainApp::Impl::ForgetPlayer() {
  hub.HighestUnlockedWorld = 0;
  hub.invitableFriends.clear();
  hub.ClearReceivedChallengeList();
  // They are the ones that player was shown, friends among them.
  hub.PlayerProgressForLevelScreen.clear();
}

}  // namespace hub
