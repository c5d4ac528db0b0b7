// The signed-in player's record, the server's game settings, and the migration of a guest's data.
#include <tuple>

#include "base/numbers.h"
#include "hub/guest.h"
#include "hub/main_app_impl.h"
#include "platform/preferences.h"
#include "records/login_type.h"
#include "state/app_data.h"
#include "state/files/serializer.h"
#include "state/load_save_puzzle.h"
#include "state/util/util.h"

namespace hub {
namespace {

using records::LoginType;

// Levels count from 0 within a world, so each world adds Level + 1: worlds at levels 4 and 9
// report 5 + 10 = 15. Without stored progress nothing is sent.
void ReportUserLevel(const records::CurrentUser& user) {
  const auto progress = PuzzleState().GetAllProgress(user.FriendId());
  if (!progress) return;
  std::int64_t solved = 0;
  // The sum is widened before the 1 is added, so neither a large Level nor many worlds can
  // overflow it; Saturate then clamps the total to int.
  for (const auto& world : *progress) solved += std::int64_t{world->Level} + 1;
  Tell(&AnalyticsPort::TrackNumbers, "User Level",
       AnalyticsPort::Numbers{{"User Level", base::Saturate<int>(solved)}});
}

// Runs on every settings answer, and the stored flag lets only the first one through. The flag is
// set whether or not an analytics port is there to hear the event.
void RecordFirstLaunch() {
  constexpr char kRecordedKey[] = "IsFirstAppLaunch";
  auto& preferences = base::Use<platform::Preferences>();
  if (preferences.GetInt(kRecordedKey) != 0) return;
  preferences.SetInt(kRecordedKey, 1);
  preferences.SetString(kFirstLaunchTimeKey, base::FormatDateTime(base::Now()));
  Tell(&AnalyticsPort::TrackTexts, "First app launch", AnalyticsPort::Texts{});
}

}  // namespace

// Answers that must change state or ask the player something go to a handler; the two given a hub
// event directly are only passed on to its listeners.
void MainApp::Impl::ConnectPlayer() {
  Route(m_jabber.OnGameStuffSuccess, MSG_GAME_STUFF_SUCCESS, &Impl::HandleGameStuffSuccess);
  Route(m_jabber.OnGameStuffError, MSG_GAME_STUFF_ERROR, &Impl::HandleGameStuffError);
  Route(m_jabber.OnGetCurrentUserSuccess, MSG_GET_CURRENT_USER_INFO_SUCCESS,
        &Impl::HandleGetCurrentUserInfoSuccess);
  Route(m_jabber.OnGetCurrentUserError, MSG_GET_CURRENT_USER_INFO_ERROR, hub.OnGetCurrentUserError);
  Route(m_jabber.OnUpdateCurrentUserSuccess, MSG_UPDATE_CURRENT_USER_INFO_SUCCESS,
        hub.OnUpdateCurrentUserSuccess);
  Route(m_jabber.OnUpdateCurrentUserError, MSG_UPDATE_CURRENT_USER_INFO_ERROR,
        &Impl::HandleUpdateCurrentUserError);
  Route(m_jabber.OnMigrationMessageReceived, MSG_MIGRATION_MESSAGE_RECEIVED,
        &Impl::HandleMigrationMessageReceived);
  Route(m_jabber.OnMigrationResponseSuccess, MSG_MIGRATION_RESPONSE_SUCCESS,
        &Impl::HandleMigrationResponseSuccess);
  RouteLogged(m_jabber.OnMigrationResponseError, MSG_MIGRATION_RESPONSE_ERROR,
              "SendResponseToServer");
}

void MainApp::SetCurrentUser(std::shared_ptr<records::CurrentUser> user) {
  // The worlds that one account has opened are not the next one's, nor are the levels that it made
  // and that still wait for their upload: those stay on the device, and come back with their maker.
  const bool same_account = m_currentUser && user && m_currentUser->FriendId() == user->FriendId();
  // A null on either side counts as another account, so signing out resets too, while a renewed
  // login of the same player keeps both the world and the pending levels.
  if (!same_account) {
    // MergeWorld only ever raises this value, so the last account's highest world would otherwise
    // stick to the next player.
    HighestUnlockedWorld = 0;
    // Looked up first because operator[] would add an empty list for the type.
    if (PuzzleStore.PuzzleList.contains(records::PuzzleType::CREATED)) {
      // An empty PuzzleId marks a level not yet uploaded. Uploaded levels stay whoever made them;
      // with no new user, all the pending ones go.
      std::erase_if(PuzzleStore.PuzzleList[records::PuzzleType::CREATED], [&](const auto& level) {
        return level->PuzzleId.empty() && (!user || level->Creator != user->FriendId());
      });
    }
  }
  // Must follow the steps above: they compare with the old user, and the move leaves `user` null.
  m_currentUser = std::move(user);
  PropertyChanged.Raise("CurrentUser");
}

std::optional<records::Jid> MainApp::Impl::UserJid() const {
  return hub.CurrentUser() ? hub.CurrentUser()->FriendJid() : std::nullopt;
}

// A bare comparison ignores the resource, so the same account on another device is also the user.
// False while no JID is known.
bool MainApp::Impl::IsUser(const records::Jid& jid) const {
  const auto own = UserJid();
  return own && jid.IsValid() && own->BareEquals(jid);
}

// Without a user or a JID the answer is GUEST, so isGuestLoggedIn() is also true when nobody is
// signed in.
LoginType MainApp::Impl::UserLoginType() const {
  const auto jid = UserJid();
  return jid ? state::Util::GetLoginType(jid) : LoginType::GUEST;
}

bool MainApp::isGuestLoggedIn() const { return impl_->UserLoginType() == LoginType::GUEST; }

bool MainApp::IsGoogleLoggedIn() const { return impl_->UserLoginType() == LoginType::GOOGLE; }

bool MainApp::IsFacebookLoggedIn() const { return impl_->UserLoginType() == LoginType::FACEBOOK; }

void MainApp::SerializeAndSaveCurrentUser() {
  if (!m_currentUser) return;
  const state::SerializedCurrentUser saved{
      .FriendName = m_currentUser->FriendName(),
      .FriendId = m_currentUser->FriendId(),
      .FriendJid = impl_->UserJid().value_or(records::Jid()).Str(),
      .AvtarImage = m_currentUser->AvatarImage(),
      .ConfigUserId = impl_->m_config.User,
      .ConfigHost = impl_->m_config.Host,
      .ConfigPass = impl_->m_config.Pass};
  // A failure is in the log, and the next login saves again.
  std::ignore = state::Serializer::Save(state::AppData::CURRENT_USER_DATA_PATH(), saved);
}

void MainApp::GetGameStuff() { impl_->m_jabber.GetGameStuff(); }

void MainApp::Impl::HandleGameStuffSuccess(const records::GameStuff& stuff) {
  // Applied before the event, so that listeners already find the new settings in AppData.
  state::AppData::Apply(stuff);
  hub.OnGameStuffSuccess.Raise(stuff);
  // The user is tested first: without one the flag is not consumed, and the level report waits for
  // a later settings answer.
  if (hub.CurrentUser() && std::exchange(state::AppData::isFirstLogin, false)) {
    ReportUserLevel(*hub.CurrentUser());
  }
  RecordFirstLaunch();
}

void MainApp::Impl::HandleGameStuffError(const std::string& error) {
  // The lives wait for the settings, and must not wait for ever.
  Tell(&state::LivesPort::InitTimer);
  hub.OnGameStuffError.Raise(error);
}

void MainApp::GetCurrentUserInfo(const std::string& user_id) {
  impl_->m_jabber.GetCurrentUserInfo(user_id);
}

void MainApp::Impl::HandleGetCurrentUserInfoSuccess(const records::PlayerInfoData& info) {
  const auto user = hub.CurrentUser();
  // The request can name any player, so the totals are copied only when the answer is about the
  // current one. Listeners get it in either case.
  if (user && user->FriendId() == IdOf(info.UserId)) {
    user->SetTotalLevelPlayed(info.TotalLevelPlayed);
    user->SetTotalLevelCleared(info.TotalLevelCleared);
    user->SetTotalCommunityLevelPlayed(info.TotalCommLevelPlayed);
    user->SetTotalCommunityLevelCleared(info.TotalCommLevelCleared);
    user->SetTotalLevelCreated(info.TotalLevelsCreated);
    user->SetTotalLevelShared(info.TotalLevelsShared);
    user->SetTotalChallengeAccepted(info.TotalChallengesAccepted);
  }
  hub.OnGetCurrentUserSuccess.Raise(info);
}

void MainApp::UpdateCurrentUserInfo(const std::string& progress) {
  impl_->m_jabber.UpdateCurrentUserInfo(progress);
}

void MainApp::Impl::HandleUpdateCurrentUserError(const std::string& error) {
  // Told directly and ahead of the listeners; MergePushedProgress sends the device's lead through
  // the same request.
  PuzzleState().OnUpdateCurrentUserError(error);
  hub.OnUpdateCurrentUserError.Raise(error);
}

// The answer comes back through SendResponseToServer when the dialog closes.
void MainApp::Impl::HandleMigrationMessageReceived(const std::string& question) {
  Tell(&CanvasPort::AskPlayer, "Migrate data", question, nullptr);
}

void MainApp::SendResponseToServer(bool migrate) {
  // Only a gate that reports a network error holds the answer back; with no gate present it is
  // sent.
  auto* gate = base::Find<state::GatePort>();
  if (gate && gate->IfNetworkError()) return;
  impl_->m_jabber.SendMigrationResponse({.Response = migrate, .GuestId = DeviceGuestUserId()});
}

void MainApp::Impl::HandleMigrationResponseSuccess(const bool& migrated) {
  if (migrated) {
    state::QueueToast("Successfully Migrated.");
    const std::string guest = DeviceGuestUserId();
    // If the guest is still the one playing, clearing would wipe the progress in use. With no
    // current user, the guest's data counts as free to clear.
    const bool still_in_use = hub.CurrentUser() && hub.CurrentUser()->FriendId() == guest;
    if (!still_in_use) PuzzleState().ClearUserProgress(guest);
  }
  // Asked for whether or not the data was migrated.
  hub.GetAchievementsList();
}

}  // namespace hub
