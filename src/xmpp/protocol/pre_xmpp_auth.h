// An optional step before the stream's login, which then also supplies that login's mechanism.
#pragma once

#include <string>
#include <utility>

#include "base/signal.h"
#include "records/jid.h"
#include "xmpp/base/talk_socket_address.h"
#include "xmpp/protocol/sasl_handler.h"

namespace xmpp {

class CaptchaChallenge {
 public:
  CaptchaChallenge() = default;
  CaptchaChallenge(std::string token, std::string image_url)
      : needed_(true), token_(std::move(token)), image_url_(std::move(image_url)) {}

  bool captcha_needed() const { return needed_; }
  const std::string& captcha_token() const { return token_; }
  const std::string& captcha_image_url() const { return image_url_; }

 private:
  bool needed_ = false;
  std::string token_;
  std::string image_url_;
};

class PreXmppAuth : public SaslHandler {
 public:
  virtual void StartPreXmppAuth(const records::Jid& jid, const TalkSocketAddress& server,
                                const std::string& pass, const std::string& auth_cookie) = 0;
  virtual bool IsAuthDone() const = 0;
  virtual bool IsAuthorized() const = 0;
  virtual bool HadError() const = 0;
  virtual int GetError() const = 0;
  virtual CaptchaChallenge GetCaptchaChallenge() const = 0;
  virtual std::string GetAuthCookie() const = 0;

  base::Signal<> AuthDone;
};

}  // namespace xmpp
