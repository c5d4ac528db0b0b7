#include "challenges/challenge_row.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/level_thumbnail.h"

namespace challenges {
namespace {

constexpr std::size_t kLongestName = 8;
constexpr std::size_t kKeptOfLongName = 6;

}  // namespace

void ChallengeRow::Show(const records::ChallengeInfo& challenge,
                        const records::ChallengerInfo& opponent) {
  const auto person = hub::Hub().FriendStore.GetFriend(opponent.FbId);
  UserDP->Show(person);
  CreatorName->SetText(
      person ? base::Shorten(person->FriendName(), kLongestName, kKeptOfLongName, "..") : "");
  WorldName->SetText(std::to_string(base::SaturatingAdd(challenge.World, 1)));
  LevelName->SetText(challenge.PuzzleId);
  GemsText->SetText(std::to_string(opponent.Cost));
  if (LevelThumbNail) LevelThumbNail->Show(challenge.PuzzleId, challenge.Question);
}

}  // namespace challenges
