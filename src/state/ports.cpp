/*
 * Forwards to the hub or toast queue if one is provided; otherwise the user is null and the
 * message is dropped.
 */
#include "state/ports.h"

#include "base/service.h"

namespace state {

std::shared_ptr<records::CurrentUser> SignedInUser() {
  const auto* hub = base::Find<HubPort>();
  return hub ? hub->SignedInUser() : nullptr;
}

void QueueToast(const std::string& message, bool is_priority) {
  if (auto* toasts = base::Find<ToastPort>()) toasts->AddMessageToQueue(message, is_priority);
}

}  // namespace state
