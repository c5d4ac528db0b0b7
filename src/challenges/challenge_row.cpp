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
  auto& hub = hub::Hub();
  // One whom no friend list named, as when it was too large to read, has no profile to open, and
  // without a name the row shows only its level.
  const auto person = hub.SenderOf(opponent.FbId);
  UserDP->Show(person);
  UserDP->tap_opens_profile = hub.FriendStore.GetFriend(opponent.FbId) != nullptr;
  const std::string name = person ? person->FriendName() : "";
  CreatorName->SetText(base::Shorten(name, kLongestName, kKeptOfLongName, ".."));
  CreatorName->SetVisible(!name.empty());
  WorldName->SetText(std::to_string(base::SaturatingAdd(challenge.World, 1)));
  LevelName->SetText(challenge.PuzzleId);
  GemsText->SetText(std::to_string(opponent.Cost));
  if (LevelThumbNail) LevelThumbNail->Show(challenge.PuzzleId, challenge.Question);
}

}  // namespace challenges
