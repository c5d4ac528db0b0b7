#include "xmpp/protocol/xmpp_auth.h"

#include <algorithm>

#include "xmpp/protocol/sasl_mechanisms.h"
#include "xmpp/xml/base64.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {

void XmppAuth::StartPreXmppAuth(const records::Jid& jid, const TalkSocketAddress&,
                                const std::string& pass, const std::string& auth_cookie) {
  jid_ = jid;
  passwd_ = pass;
  auth_cookie_ = auth_cookie;
  error_ = auth_cookie.empty();
  done_ = true;
  AuthDone.Raise();
}

std::string XmppAuth::ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms, bool) {
  const auto offered = [&](std::string_view name) {
    return std::ranges::find(mechanisms, name) != mechanisms.end();
  };
  if (offered(kTokenMechanism)) return std::string(kTokenMechanism);
  if (offered(kCookieMechanism)) return std::string(kCookieMechanism);
  const std::string& domain = jid_.IsValid() ? jid_.Domain() : xcs_.Host;
  if (offered(SaslPlainMechanism::kName) && domain != kPlainRefusedDomain) {
    return std::string(SaslPlainMechanism::kName);
  }
  return "";
}

std::unique_ptr<SaslMechanism> XmppAuth::CreateSaslMechanism(std::string_view name) {
  const SaslCredentials credentials{.user = jid_,
                                    .password = passwd_,
                                    .resource = xcs_.Resource,
                                    .platform = xcs_.Platform,
                                    .version = xcs_.Version,
                                    .device_id = xcs_.DeviceId};
  if (name == kTokenMechanism) {
    return std::make_unique<SaslCookieMechanism>(std::string(name), jid_.Str(), auth_cookie_);
  }
  if (name == SaslPlainMechanism::kName) return std::make_unique<SaslPlainMechanism>(credentials);
  if (name == SaslRegisterMechanism::kName) {
    return std::make_unique<SaslRegisterMechanism>(credentials);
  }
  return nullptr;
}

std::optional<XmlElement> SaslCookieMechanism::StartSaslAuth() {
  XmlElement auth(QN_SASL_AUTH, /*use_default_ns=*/true);
  auth.AddAttr(QN_MECHANISM, mechanism_);
  auth.AddText(Base64::encodeToString('\0' + username_ + '\0' + cookie_));
  return auth;
}

}  // namespace xmpp
