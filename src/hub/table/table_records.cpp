/*
 * Builds the table's records and stamps each request and animation step with the monotonic time in
 * milliseconds as it is made, so that its age can be measured later.
 */
#include "hub/table/table_records.h"

#include "base/clock.h"
#include "hub/main_app.h"

namespace hub {
namespace {

std::int64_t MonotonicNow() { return base::Monotonic().count(); }

}  // namespace

VonskGamePlayer::VonskGamePlayer(std::shared_ptr<records::Friend> person)
    : contact(std::move(person)) {}

std::shared_ptr<VonskGamePlayer> VonskGamePlayer::copy() const {
  // The chat is left out, so the twin starts with an empty one.
  auto twin = std::make_shared<VonskGamePlayer>(contact);
  twin->totalChips = totalChips;
  twin->playerLevel = playerLevel;
  twin->dealer_ = dealer_;
  twin->playerState = playerState;
  twin->IsLeader = IsLeader;
  twin->hasSeenCards = hasSeenCards;
  twin->lastBet = lastBet;
  twin->giftIndex = giftIndex;
  return twin;
}

const std::string& VonskGamePlayer::getPlayerLevel() {
  // The default is stored in the field, because a reference is returned.
  if (playerLevel.empty()) playerLevel = "1";
  return playerLevel;
}

render::TexturePtr VonskGamePlayer::getGiftBitmap() const {
  return MainApp::getGiftBitmap(giftIndex);
}

OutgoingNetworkEvent::OutgoingNetworkEvent() : created_at(MonotonicNow()) {}

VonskGameAnimations::VonskGameAnimations(VonskGameAnimationEvent kind, std::any payload)
    : m_event(kind), item(std::move(payload)), createdTime(MonotonicNow()) {}

}  // namespace hub
