/*
 * Builds message records and looks up pairs in a VonskMap. Both message constructors end in the
 * one that takes a contact list, which fills the common fields. Reads of a pair by index go
 * through At, which holds the range check.
 */
#include "records/messenger.h"

#include <algorithm>
#include <stdexcept>

namespace records {

// Delegates with a new empty list, so iStrtList is not null for a message to one peer.
MessagingMessageStruct::MessagingMessageStruct(std::string to_id, std::string client_id,
                                               std::string server_id,
                                               MESSAGE_DELIVERY_STATUS status, std::string content,
                                               MESSAGE_DIRECTION direction, double pending_time,
                                               double sending_time, double delivery_time)
    : MessagingMessageStruct(std::make_shared<std::vector<BasicContactInfo>>(),
                             std::move(client_id), std::move(server_id), status, std::move(content),
                             direction, pending_time, sending_time, delivery_time) {
  // A delegating constructor cannot initialise members in its own list, so the id is set
  // afterwards.
  iId = std::move(to_id);
}

// Leaves iId empty. The caller's list is kept as passed, null included, and later changes to it
// show in this message.
MessagingMessageStruct::MessagingMessageStruct(ContactList contacts, std::string client_id,
                                               std::string server_id,
                                               MESSAGE_DELIVERY_STATUS status, std::string content,
                                               MESSAGE_DIRECTION direction, double pending_time,
                                               double sending_time, double delivery_time)
    : iMessageContent(std::move(content)),
      iMessageType(direction),
      iMessageStatus(status),
      iClientMessageId(std::move(client_id)),
      iServerMessageId(std::move(server_id)),
      iMessagePendingTime(pending_time),
      iMessageSendingTime(sending_time),
      iMessageDeliveryTime(delivery_time),
      iStrtList(std::move(contacts)) {}

// A linear search from the front: with the keys a, b, a, looking for "a" gives 0.
int VonskMap::find(std::string_view key) const {
  const auto found = std::ranges::find(m_settings, key, &VonskPairStrt::m_Key);
  return found == m_settings.end() ? -1 : static_cast<int>(found - m_settings.begin());
}

// Checks both ends, because a negative index would turn into a huge unsigned one. A -1 from find
// therefore throws here.
const VonskPairStrt& VonskMap::At(int index) const {
  if (index < 0 || index >= size()) throw std::out_of_range("No pair at this index");
  return m_settings[index];
}

}  // namespace records
