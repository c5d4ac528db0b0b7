/*
 * Renders the settings as a single line of labelled values.
 */
#include "records/game_stuff.h"

#include <fmt/core.h>

namespace records {

std::string GameStuff::ToString() const {
  // Placeholders are filled by position, so labels and arguments must keep the same order: two
  // swapped texts would still compile and print under each other's label. TnCURL,
  // KettoVideoRewardUnitId, LocalNotificationTitle and StoreTabs are not part of the output.
  return fmt::format(
      "[GameStuff: TutorialURL={}, SupportURL={}, InviteURL={}, FaqURL={}, LegalURL={}, "
      "ChallengeCost={}, AppsToShareWith={}, ShareSubject={}, ShareText={}, ShareURL={}, "
      "RefillTime={}, ShowLoginButton={}, FBLoginGems={}, WorldUnlockIosGems={}, IsPaidUser={}, "
      "IsNewWorldAvailable={}, NewWorldAvailableMessage={}, NewWorldAvailableTitle={}, "
      "GameUpdateUrl={}, ShowCreateLevelButton={}, ShowCommunityLevelButton={}, "
      "ReturnLifeOnWin={}, VideoRewardUnitId={}, GameIconUrlForFBPost={}]",
      TutorialURL, SupportURL, InviteURL, FaqURL, LegalURL, ChallengeCost, AppsToShareWith,
      ShareSubject, ShareText, ShareURL, RefillTime, ShowLoginButton, FBLoginGems,
      WorldUnlockIosGems, IsPaidUser, IsNewWorldAvailable, NewWorldAvailableMessage,
      NewWorldAvailableTitle, GameUpdateUrl, ShowCreateLevelButton, ShowCommunityLevelButton,
      ReturnLifeOnWin, VideoRewardUnitId, GameIconUrlForFBPost);
}

}  // namespace records
