/*
 * Fills the profile panel in two steps: what is already known about the user appears at once, and
 * the rest when the server answers. Each display call records whose card is open, shows
 * placeholders and sends the request; the answer comes back through listeners set up when the
 * panel is enabled. Since answers about other users arrive on the same events, the recorded owner
 * decides which are used. The player's own card is also redrawn after a login or a newly assigned
 * user.
 */
#include "shell/canvas/load_user_info.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/main_activity.h"
#include "shell/canvas/request_feedback.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/player_facts.h"
#include "shell/services/puzzle_state.h"
#include "shell/widgets/web_picture.h"
#include "state/util/util.h"

namespace shell {
namespace {

constexpr char kUnknown[] = "-";
constexpr char kNotForGuests[] = "NA";

std::string JidText(const records::Friend* user) {
  return user && user->FriendJid() ? user->FriendJid()->Str() : "";
}

// The title is the cell's identity, so a cell can be found again by name: the title "Ace" gives
// "UINFO+Ace".
std::string CellName(const std::shared_ptr<records::AchievementInfo>& achievement) {
  return "UINFO+" + achievement->Title;
}

}  // namespace

std::string ShortName(std::string_view name) { return base::Shorten(name, 15, 13, ".."); }

void LoadUserInfo::OnEnable() {
  CloseButton->SetActive(false);
  hub::MainApp& app = hub::Hub();
  Listen(app.OnGetCurrentUserSuccess, &LoadUserInfo::OnUserInfo);
  Listen(app.OnGetCurrentUserError, &LoadUserInfo::OnUserInfoError);
  // Both of these events concern the player, so they must not touch the card while a friend is
  // shown.
  Listen(app.OnLoginSuccess, [this, &app] {
    if (is_me_) DisplayCurrentUserInfo(app.CurrentUser());
  });
  Listen(MainActivity::Instance().OnAssignCurrentUserSuccess, [this, &app] {
    const auto& user = app.CurrentUser();
    if (is_me_ && user) ShowOwnCard(*user, user->FriendName());
  });
}

void LoadUserInfo::OnDisable() { HideSpinner(); }

void LoadUserInfo::DisplayCurrentUserInfo(const std::shared_ptr<records::CurrentUser>& user) {
  // Set before the null check, so that a login that completes later still fills this card.
  is_me_ = true;
  if (!user) return;
  ShowOwnCard(*user, user->GuestDisplayName());
  FetchRest(*user);
}

void LoadUserInfo::DisplayFriendInfo(const std::shared_ptr<records::Friend>& user) {
  // The player's own record can come in this way too, and is then treated as the player's card.
  is_me_ = user == hub::Hub().CurrentUser();
  UserName->SetText(ShortName(user->FriendName()));
  // A friend whose name is still empty gets the default avatar, even if a picture is there.
  CommonCanvasManager::Instance().ShowAvatar(
      *UserDisplayPic, user->FriendName().empty() ? nullptr : user->AvatarImage());
  if (!user->FriendName().empty()) hub::MainApp::PictureShown(*user);
  TotalChips->SetText(user->Money);
  FetchRest(*user);
}

void LoadUserInfo::ShowOwnCard(const records::CurrentUser& user, const std::string& name) {
  // An empty name leaves the text that is already there.
  if (!name.empty()) UserName->SetText(ShortName(name));
  TotalChips->SetText(std::to_string(user.Money()));
  auto& canvas = CommonCanvasManager::Instance();
  canvas.ShowAvatar(*UserDisplayPic, user.AvatarImage());
  if (!user.AvatarImage() || user.AvatarImage()->empty()) {
    canvas.DownloadFacebookPicViaVCard(user, *UserDisplayPic, /*isCurrentUser=*/true);
  }
}

void LoadUserInfo::FetchRest(const records::Friend& user) {
  // Recorded before the request, because OnUserInfo compares the answer with it.
  shown_node_ = user.FriendJid() ? user.FriendJid()->Node() : "";
  HideSpinner();
  InitializeData(&user);
  // On a refusal or an empty id the placeholders simply stay.
  if (ConnectivityHelper::Instance().IfNetworkError() || user.FriendId().empty()) return;
  hub::Hub().GetCurrentUserInfo(JidText(&user));
}

// A null user counts as a guest, so the two social counts read "NA" and not "-".
void LoadUserInfo::InitializeData(const records::Friend* user) {
  for (const auto& label : {TotalGameWon, TotalLevelCreated, UserLevel, ComingSoonText}) {
    label->SetText(kUnknown);
  }
  ShowAchievementRow(false);
  const bool guest = !user || state::Util::IsGuestUser(user->FriendJid());
  TotalLevelShared->SetText(guest ? kNotForGuests : kUnknown);
  ChallengedAccepted->SetText(guest ? kNotForGuests : kUnknown);
}

void LoadUserInfo::OnUserInfo(const records::PlayerInfoData& info) {
  // Every login asks about the player, whoever's profile is open.
  const std::string_view about = std::string_view(info.UserId).substr(0, info.UserId.find('@'));
  if (!about.empty() && about != shown_node_) return;
  ForgetCellsAfterLogout();
  HideSpinner();

  // The player's own progress may be ahead of what the server has heard.
  if (const auto solved = is_me_ ? LevelsSolved() : info.TotalLevelCleared) {
    TotalGameWon->SetText(fmt::format("{}/{}", *solved, PuzzleState().GetTotalPuzzles()));
    UserLevel->SetText(std::to_string(*solved));
  } else {
    TotalGameWon->SetText(kUnknown);
  }
  TotalLevelCreated->SetText(std::to_string(info.TotalLevelsCreated));
  TotalCommunityLevelWon->SetText("Coming Soon");

  const std::string jid = is_me_ ? JidText(hub::Hub().CurrentUser().get()) : info.UserId;
  const bool guest = state::Util::IsGuestUser(std::string_view(jid));
  TotalLevelShared->SetText(guest ? kNotForGuests : std::to_string(info.TotalLevelsShared));
  ChallengedAccepted->SetText(guest ? kNotForGuests : std::to_string(info.TotalChallengesAccepted));
  ShowAchievements(info.UnlockedAchievements);
}

// ShowAchievements comes after InitializeData because both write ComingSoonText, and its sentence
// must replace the dash.
void LoadUserInfo::OnUserInfoError(const std::string& error) {
  ForgetCellsAfterLogout();
  InitializeData(nullptr);
  ShowAchievements({});
  FailRequest(error);
}

void LoadUserInfo::ShowAchievements(const records::AchievementList& achievements) {
  ShowAchievementRow(!achievements.empty());
  // Old cells may remain under the hidden row; the next list that is not empty sorts them out.
  if (achievements.empty()) return ComingSoonText->SetText("No achievement unlocked yet.");

  // Cells are matched by name. With cells A and B and a new list of B and C, A is destroyed, B is
  // reused and C is created.
  for (const auto& cell : AchievementPanel->ChildHandles()) {
    if (std::ranges::count(achievements, cell->name, CellName) == 0) cell->Destroy();
  }
  for (const auto& achievement : achievements) {
    engine::Node& cell = CellNamed(CellName(achievement));
    cell.Child("Tooltip").Get<ui::Label>().SetText(achievement->Title);
    cell.Child("AchImage").Get<WebPicture>().Show(achievement->ImageUrl);
  }
}

void LoadUserInfo::ShowAchievementRow(bool shown) {
  AchievementScroller->SetActive(shown);
  ComingSoonText->SetVisible(!shown);
}

engine::Node& LoadUserInfo::CellNamed(const std::string& name) {
  for (const auto& cell : AchievementPanel->Children()) {
    // A cell already marked for destruction can still be among the children. Reusing it would lose
    // the achievement when it goes.
    if (cell->name == name && !cell->Doomed()) return *cell;
  }
  engine::Node& cell = AchievementPanel->Instantiate(achievementTemplate);
  cell.name = name;
  return cell;
}

void LoadUserInfo::ForgetCellsAfterLogout() {
  // The exchange clears the flag as it reads it, so one reset empties the panel once. Both answer
  // handlers call this before they touch the cells.
  if (std::exchange(ResetManager::Instance().ResetUserInfoAchievements, false)) {
    AchievementPanel->DestroyChildren();
  }
}

}  // namespace shell
