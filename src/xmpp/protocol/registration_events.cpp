#include "xmpp/protocol/registration_events.h"

#include "xmpp/protocol/event_args.h"

namespace xmpp {
namespace {

template <class... Args>
base::Subscription Relay(base::Signal<Args...>& from, base::Signal<Args...>& to) {
  return from.Subscribe(&to, &base::Signal<Args...>::Raise);
}

}  // namespace

void RegistrationEvents::RelayRegistrationOf(RegistrationEvents& source) {
  relays_ += Relay(source.RegistrationSuccessful, RegistrationSuccessful);
  relays_ += Relay(source.RegistrationUnsuccessful, RegistrationUnsuccessful);
  relays_ += Relay(source.CaptchaRegisterListResult, CaptchaRegisterListResult);
}

}  // namespace xmpp
