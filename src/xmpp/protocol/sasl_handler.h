// How a login gets the element that carries its credentials.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xmpp/xml/xml_element.h"

namespace xmpp {

class SaslMechanism {
 public:
  virtual ~SaslMechanism() = default;

  virtual std::string GetMechanismName() const = 0;
  // The first element to send; unless overridden, a bare <auth/>.
  virtual std::optional<XmlElement> StartSaslAuth();
  // Unless overridden, <abort/>.
  virtual std::optional<XmlElement> HandleSaslChallenge(const XmlElement& challenge);

  // Despite their names these only copy. The encoder is xmpp::Base64.
  static std::string Base64Encode(std::string_view text) { return std::string(text); }
  static std::string Base64Decode(std::string_view text) { return std::string(text); }
  static std::string Base64EncodeFromArray(const char* text, std::size_t length) {
    return {text, length};
  }
};

class SaslHandler {
 public:
  virtual ~SaslHandler() = default;

  // "" when none of `mechanisms` will do.
  virtual std::string ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                              bool encrypted) = 0;
  // Null for a name that it does not know.
  virtual std::unique_ptr<SaslMechanism> CreateSaslMechanism(std::string_view name) = 0;
};

}  // namespace xmpp
