// The profile panel, for the player or for a friend. It shows at once what the game knows, and the
// rest when the server has answered.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "records/achievement_info.h"

namespace records {
class CurrentUser;
class Friend;
struct PlayerInfoData;
}  // namespace records
namespace ui {
class Image;
class Label;
}  // namespace ui

namespace shell {

// A player's name where it has one line to itself, as long names are cut.
std::string ShortName(std::string_view name);

class LoadUserInfo : public engine::Component {
 public:
  engine::Handle<ui::Image> UserDisplayPic;
  engine::Handle<ui::Label> UserName, TotalChips, UserLevel;
  engine::Handle<ui::Label> TotalGameWon, TotalLevelCreated, TotalLevelShared;
  engine::Handle<ui::Label> ChallengedAccepted, TotalCommunityLevelWon;
  // Stands in for the row of achievements.
  engine::Handle<ui::Label> ComingSoonText;
  engine::Handle<engine::Node> AchievementScroller, AchievementPanel, CloseButton;
  // Has a label named "Tooltip" and a WebPicture named "AchImage".
  engine::Template achievementTemplate;

  void DisplayCurrentUserInfo(const std::shared_ptr<records::CurrentUser>& user);
  void DisplayFriendInfo(const std::shared_ptr<records::Friend>& user);
  // Whether the panel shows the player, and not a friend.
  bool ShowsPlayer() const { return is_me_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowOwnCard(const records::CurrentUser& user, const std::string& name);
  void FetchRest(const records::Friend& user);
  void InitializeData(const records::Friend* user);
  void OnUserInfo(const records::PlayerInfoData& info);
  void OnUserInfoError(const std::string& error);
  void ShowAchievements(const records::AchievementList& achievements);
  void ShowAchievementRow(bool shown);
  engine::Node& CellNamed(const std::string& name);
  void ForgetCellsAfterLogout();

  bool is_me_ = false;
  std::string shown_node_;  // Whom the figures are asked for; a reply about another is dropped.
};

}  // namespace shell
