/*
 * Builds predefined messages and announces each write of their text or flag.
 */
#include "records/chat.h"

#include <utility>

namespace records {

PDMMessage::PDMMessage(std::string message, bool is_user_defined, int id) : PdmMessageId(id) {
  // No handler can be connected during construction, so the raises from these two setters reach
  // nobody.
  SetPdmMessage(std::move(message));
  SetIsUserDefined(is_user_defined);
}

void PDMMessage::SetPdmMessage(std::string message) {
  message_ = std::move(message);
  NotifyProperttChanged("PdmMessage");
}

void PDMMessage::SetIsUserDefined(bool is_user_defined) {
  is_user_defined_ = is_user_defined;
  NotifyProperttChanged("IsUserDefined");
}

void PDMMessage::NotifyProperttChanged(std::string_view property) const {
  PropertyChanged.Raise(*this, property);
}

}  // namespace records
