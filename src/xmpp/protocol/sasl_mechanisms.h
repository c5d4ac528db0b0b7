// The mechanisms that log in with a password, and the handler that makes them by name.
#pragma once

#include <utility>

#include "records/jid.h"
#include "xmpp/protocol/sasl_handler.h"

namespace xmpp {

struct SaslCredentials {
  records::Jid user;
  std::string password;
  std::string resource;
  std::string platform;
  std::string version;
  std::string device_id;
};

// The game's login: PLAIN credentials inside <vonskauth>, beside what the server is told of the
// device.
class SaslPlainMechanism final : public SaslMechanism {
 public:
  static constexpr std::string_view kName = "PLAIN";

  explicit SaslPlainMechanism(SaslCredentials credentials) : credentials_(std::move(credentials)) {}

  std::string GetMechanismName() const override { return std::string(kName); }
  std::optional<XmlElement> StartSaslAuth() override;

 private:
  SaslCredentials credentials_;
};

class SaslMD5Mechanism final : public SaslMechanism {
 public:
  static constexpr std::string_view kName = "DIGEST-MD5";

  std::string GetMechanismName() const override { return std::string(kName); }
};

// Opens with an in-band registration request.
class SaslRegisterMechanism final : public SaslMechanism {
 public:
  static constexpr std::string_view kName = "REGISTER";

  explicit SaslRegisterMechanism(SaslCredentials credentials)
      : credentials_(std::move(credentials)) {}

  std::string GetMechanismName() const override { return std::string(kName); }
  std::optional<XmlElement> StartSaslAuth() override;

 private:
  SaslCredentials credentials_;
};

class PlainSasHandler final : public SaslHandler {
 public:
  PlainSasHandler(SaslCredentials credentials, bool allow_plain)
      : credentials_(std::move(credentials)), allow_plain_(allow_plain) {}

  std::string ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                      bool encrypted) override;
  std::unique_ptr<SaslMechanism> CreateSaslMechanism(std::string_view name) override;

 private:
  SaslCredentials credentials_;
  bool allow_plain_;
};

}  // namespace xmpp
