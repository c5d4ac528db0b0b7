// A step before the stream's login that logs in with an authentication cookie, and then chooses and
// makes the login's mechanism. Nothing in the game runs it: the session logs in with its password.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/jid.h"
#include "xmpp/protocol/pre_xmpp_auth.h"
#include "xmpp/protocol/xmpp_client_settings.h"

namespace xmpp {

class XmppAuth final : public PreXmppAuth {
 public:
  // The domain of a public chat service that is never sent a plain password.
  static constexpr std::string_view kPlainRefusedDomain = "chat-service.example";
  static constexpr std::string_view kTokenMechanism = "X-GOOGLE-TOKEN";
  static constexpr std::string_view kCookieMechanism = "X-GOOGLE-COOKIE";

  explicit XmppAuth(XmppClientSettings settings) : xcs_(std::move(settings)) {}

  // Done at once, in error for an empty cookie. The server is not used.
  void StartPreXmppAuth(const records::Jid& jid, const TalkSocketAddress& server,
                        const std::string& pass, const std::string& auth_cookie) override;
  bool IsAuthDone() const override { return done_; }
  bool IsAuthorized() const override { return !error_; }
  bool HadError() const override { return error_; }
  int GetError() const override { return 0; }
  CaptchaChallenge GetCaptchaChallenge() const override { return {}; }
  std::string GetAuthCookie() const override { return auth_cookie_; }

  // The token, then the cookie, then PLAIN but for the chat service's own users; else "".
  std::string ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                      bool encrypted) override;
  // The token, PLAIN or REGISTER; none for any other name.
  std::unique_ptr<SaslMechanism> CreateSaslMechanism(std::string_view name) override;

 private:
  records::Jid jid_;
  std::string passwd_;
  std::string auth_cookie_;
  bool done_ = false;
  bool error_ = false;
  XmppClientSettings xcs_;
};

// Logs in with a user name and an authentication cookie in place of a password.
class SaslCookieMechanism final : public SaslMechanism {
 public:
  SaslCookieMechanism(std::string mechanism, std::string username, std::string cookie)
      : mechanism_(std::move(mechanism)),
        username_(std::move(username)),
        cookie_(std::move(cookie)) {}

  std::string GetMechanismName() const override { return mechanism_; }
  std::string GetMechanism() const { return GetMechanismName(); }
  // <auth mechanism='…'> holding the Base64 of NUL, the user name, NUL, the cookie.
  std::optional<XmlElement> StartSaslAuth() override;
  std::optional<XmlElement> StartSasAuth() { return StartSaslAuth(); }

 private:
  std::string mechanism_;
  std::string username_;
  std::string cookie_;
};

// Has nothing and does nothing.
class InsecurePasswordImpl {};

}  // namespace xmpp
