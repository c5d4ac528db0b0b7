// The panel that offers the social-network logins, with their reward.
#pragma once

#include "engine/scene/node.h"
#include "records/login_type.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace shell {

class LoginScreenManager : public engine::Component {
 public:
  engine::Handle<ui::Button> FBLoginButton, GoogleLoginButton;
  engine::Handle<ui::Label> FBLoginText, FBLoginGems, GoogleLoginGems;
  engine::Handle<engine::Node> FBRewards;

  void OnGoogleButton() { LogInWith(records::LoginType::GOOGLE); }
  void OnFacebookLike();

 private:
  void OnEnable() override;

  void UpdateFBLoginButton();
  void LogInWith(records::LoginType network);
};

}  // namespace shell
