/*
 * Raises a login's captcha event by hand and checks that the subscriber hears the form, the
 * captcha and a pointer to the very login that raised it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "xmpp/protocol/event_args.h"
#include "xmpp/protocol/xmpp_engine.h"
#include "xmpp/protocol/xmpp_login_task.h"

namespace xmpp {
namespace {

TEST(RegistrationEvents, ACaptchaFormNamesTheLoginThatAskedForIt) {
  XmppEngine engine;
  XmppLoginTask login(engine);
  std::optional<CaptchaRegisterListEventArgs> heard;
  const base::Subscription hearing = login.CaptchaRegisterListResult.Subscribe(
      [&](const CaptchaRegisterListEventArgs& form) { heard = form; });
  // In the order of its fields: the form, the login, the captcha.
  login.CaptchaRegisterListResult.Raise(
      {{{"text-single", "username", "User", ""}}, &login, {"hidden", "captcha", "", "picture"}});
  // ASSERT, as the lines below read through the optional, which is empty if the handler never ran.
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->logintask, &login);
  EXPECT_EQ(heard->formEleInfoList.at(0).iVar, "username");
  EXPECT_EQ(heard->captchaInfo.iValue, "picture");
}

}  // namespace
}  // namespace xmpp
