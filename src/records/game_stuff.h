#pragma once

#include <string>
#include <vector>

#include "records/store.h"

namespace records {

// The settings that the server sends after every login. A text it leaves out is empty.
struct GameStuff {
  std::string TutorialURL;
  std::string SupportURL;
  std::string InviteURL;
  std::string FaqURL;
  std::string LegalURL;
  std::string TnCURL;
  int ChallengeCost = 0;        // Gems.
  std::string AppsToShareWith;  // Lower-case names joined by ",".
  std::string ShareSubject;
  std::string ShareText;
  std::string ShareURL;
  int RefillTime = 0;  // Minutes per life.
  bool ShowLoginButton = false;
  int FBLoginGems = 0;
  int WorldUnlockIosGems = 0;
  bool IsPaidUser = false;
  bool IsNewWorldAvailable = false;
  std::string NewWorldAvailableMessage;
  std::string NewWorldAvailableTitle;
  std::string GameUpdateUrl;
  bool ShowCreateLevelButton = false;
  bool ShowCommunityLevelButton = false;
  bool ReturnLifeOnWin = false;
  std::string VideoRewardUnitId;
  std::string KettoVideoRewardUnitId;
  std::string LocalNotificationTitle;
  std::string GameIconUrlForFBPost;
  std::vector<StoreOptions> StoreTabs;

  std::string ToString() const;
};

}  // namespace records
