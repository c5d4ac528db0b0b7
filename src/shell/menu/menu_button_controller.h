// What the menu half's buttons do: each plays its sound, asks its gate, changes the menu state or
// opens a shared panel, and reports its usage event. It sits on the menu's camera.
#pragma once

#include <string_view>

#include "engine/scene/singleton.h"
#include "records/login_type.h"

namespace shell {

class MenuButtonController : public engine::Singleton<MenuButtonController> {
 public:
  // The maps. A tap on a world plays its animation, which ends in PlayCinematic if it is open.
  void OnWorldButton(int index);
  void PlayCinematic(int worldNumber);
  void OpenPuzzleScreen(int index);
  void OnPuzzleButton(int index);
  void OnNewWorld();

  // The home buttons.
  void OnLeaderboardButton();
  void OnAchievementButton();
  void OnLevelMakingButton();
  void OnMyLevel();
  void OnCommunityLevel();
  void OnInvite();
  void OnChallengeTracking();
  void OnAlert();
  void OnInbox();
  void OnSettings();
  void OnStore(std::string_view option);
  void OnBackButton();

  // The tabs of my levels, community levels and the leaderboard.
  void OnCreated();
  void OnFavourite();
  void OnFriends();
  void OnMyLevelBack();
  void OnCommunityNew();
  void OnCommunityTopRated();
  void OnCommunityFriends();
  void OnLeaderboardLocalButton();
  void OnLeaderboardGlobalButton();

  // Signing in.
  void OnGuestLogin();
  void OpenLoginPanel();
  void OnLogin(records::LoginType loginType);
};

}  // namespace shell
