// The events of an in-band registration, which pass from the login up to the pump.
#pragma once

#include <string>

#include "base/signal.h"

namespace xmpp {

struct CaptchaRegisterListEventArgs;

class RegistrationEvents {
 public:
  base::Signal<> RegistrationSuccessful;
  base::Signal<std::string> RegistrationUnsuccessful;
  base::Signal<CaptchaRegisterListEventArgs> CaptchaRegisterListResult;

 protected:
  ~RegistrationEvents() = default;

  // From now on raises each event of `source` again as its own.
  void RelayRegistrationOf(RegistrationEvents& source);

 private:
  base::Subscriptions relays_;
};

}  // namespace xmpp
