/*
 * Fills a recycled list cell with the friend whom the enclosing ChallengeUIManager gives for its
 * index, and hands a tap back to that picker. The friend is kept in person_ between the two, and
 * is null when there is no picker or no friend.
 */
#include "challenges/send/challenge_friend_callback.h"

#include "base/numbers.h"
#include "base/text.h"
#include "challenges/send/challenge_ui_manager.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/widgets/friend_picture.h"

namespace challenges {
namespace {

constexpr std::size_t kLongestName = 19;
constexpr std::size_t kKeptOfLongName = 16;

}  // namespace

void ChallengeFriendCallback::ScrollCellIndex(int index) {
  const auto* picker = node().FindAbove<ChallengeUIManager>();
  person_ = picker ? picker->GetChallengeFriend(index) : nullptr;
  if (!person_) return;
  node().name = "Challenge_" + person_->FriendId();
  UserDP->Show(person_);
  Index->SetText(std::to_string(index + 1));
  CreatorName->SetText(base::Shorten(person_->FriendName(), kLongestName, kKeptOfLongName, ".."));
  // Worlds count from 0 but are shown from 1, so world 0 reads as 1.
  WorldName->SetText(std::to_string(base::SaturatingAdd(person_->CurrentWorld(), 1)));
  // A friend who has solved nothing yet is on level -1.
  Level->SetText("Level - " + (person_->Level.starts_with('-') ? "0" : person_->Level));
  GemsCount->SetText(person_->Money);

  const auto status = hub::Hub().GetchallengedFriendStatus(*person_);
  Status->SetText(status.value_or(""));
  Status->SetVisible(status.has_value());
  // A status hides both buttons; without one, IsSelected decides which of the two shows.
  ButtonChallenge->SetActive(!status && !person_->IsSelected());
  ButtonAlreadyChallenged->SetActive(!status && person_->IsSelected());
}

void ChallengeFriendCallback::ChallengeFriend() {
  if (person_) node().FindAbove<ChallengeUIManager>()->ChallengeFriend(person_);
}

}  // namespace challenges
