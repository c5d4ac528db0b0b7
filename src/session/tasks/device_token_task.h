/*
 * Sends the push token with a fixed platform name and takes the reply itself as success. The
 * builder must run before the task is started, and its status tells whether there is anything to
 * start.
 */
#pragma once

#include <optional>
#include <string>

#include "requests/request_task.h"
#include "xmpp/xml/xmpp_constants.h"

namespace session {

// Tells the server where to send push notifications.
class DeviceTokenTask : public requests::Request<> {
 public:
  static constexpr requests::RequestKind kKind{
      .ns = xmpp::NS_DEVICETOKEN,
      .id_prefix = "SetDeviceTokenTask",
  };

  explicit DeviceTokenTask(xmpp::Task& parent) : Request(parent, kKind) {}

  requests::BuildStatus SendDeviceToken(const std::optional<std::string>& token) {
    using requests::Undeclared;
    // Only an absent token stops here; "" passes and is sent as an empty token.
    if (!token) return xmpp::XMPP_RETURN_BADSTATE;
    return Build(xmpp::JID_EMPTY,
                 {Undeclared({"token", *token}), Undeclared({"platform", "android_gcm"})});
  }

 private:
  // The reply's contents are not looked at, so one without a query succeeds too.
  void ReadResult(requests::Reader) override { Succeed(); }
};

}  // namespace session
