#include "xmpp/protocol/sasl_handler.h"

#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {

std::optional<XmlElement> SaslMechanism::StartSaslAuth() {
  return XmlElement(QN_SASL_AUTH, /*use_default_ns=*/true);
}

std::optional<XmlElement> SaslMechanism::HandleSaslChallenge(const XmlElement&) {
  return XmlElement(QN_SASL_ABORT, /*use_default_ns=*/true);
}

}  // namespace xmpp
