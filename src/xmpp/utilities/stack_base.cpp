#include "xmpp/utilities/stack_base.h"

namespace xmpp {

int EventDispatcher::GetRequestedEvents() { throw NotSupported("GetRequestedEvents"); }
void EventDispatcher::OnPreEvent(int) { throw NotSupported("OnPreEvent"); }
void EventDispatcher::OnEvent(int, int) { throw NotSupported("OnEvent"); }
int EventDispatcher::GetWSAEvent() { throw NotSupported("GetWSAEvent"); }
int EventDispatcher::GetSocket() { throw NotSupported("GetSocket"); }
bool EventDispatcher::CheckSignalClose() { throw NotSupported("CheckSignalClose"); }

}  // namespace xmpp
