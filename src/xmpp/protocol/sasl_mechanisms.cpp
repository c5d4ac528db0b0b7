#include "xmpp/protocol/sasl_mechanisms.h"

#include <algorithm>

#include "xmpp/xml/base64.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {

std::optional<XmlElement> SaslPlainMechanism::StartSaslAuth() {
  const std::string plain = '\0' + credentials_.user.Node() + '\0' + credentials_.password;
  XmlElement login(QN_SASL_VONSKAUTH, /*use_default_ns=*/true);
  login.AddChild(QN_SASL_RESOURCE, credentials_.resource);
  login.AddChild(QN_SASL_AUTH, Base64::encodeToString(plain)).AddAttr(QN_MECHANISM, kName);
  login.AddChild(QN_SASL_VERSION, credentials_.version);
  login.AddChild(QN_SASL_PLATFORM, credentials_.platform);
  login.AddChild(QN_SASL_DEVICETOKEN, credentials_.device_id);
  return login;
}

std::optional<XmlElement> SaslRegisterMechanism::StartSaslAuth() {
  XmlElement iq(QN_IQ);
  iq.AddAttr(QN_TYPE, STR_SET);
  iq.AddAttr(QN_ID, "register");
  XmlElement& query = iq.AddChild(QN_IQ_REGISTER_QUERY);
  query.AddElement(XmlElement(QN_DISCO_USERNAME)).AddText(credentials_.user.Node());
  query.AddElement(XmlElement(QN_DISCO_PASSWORD)).AddText(credentials_.password);
  return iq;
}

std::string PlainSasHandler::ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                                     bool encrypted) {
  const auto plain = std::ranges::find(mechanisms, SaslPlainMechanism::kName);
  return plain != mechanisms.end() && (encrypted || allow_plain_) ? *plain : "";
}

std::unique_ptr<SaslMechanism> PlainSasHandler::CreateSaslMechanism(std::string_view name) {
  if (name == SaslPlainMechanism::kName) return std::make_unique<SaslPlainMechanism>(credentials_);
  if (name == SaslMD5Mechanism::kName) return std::make_unique<SaslMD5Mechanism>();
  if (name == SaslRegisterMechanism::kName) {
    return std::make_unique<SaslRegisterMechanism>(credentials_);
  }
  return nullptr;
}

}  // namespace xmpp
