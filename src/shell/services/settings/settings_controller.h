// The settings screen: the account, the sound switches, the help pages and logging out.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace shell {

class SettingsController : public engine::Component {
 public:
  using Part = engine::Handle<engine::Node>;

  engine::Handle<ui::Label> AccountId, CompanyName, Version, LoginText;
  Part LoginParent, FBLoginButton, LogoutButton, EditGuestNameButton, CloseButton;

  // Holds the two rows. It is the menu's SettingSubPanel, so the back action closes it first.
  Part SoundSettingPanel, MusicSettingPanel, EffectSettingPanel;
  // The sign that says whether the rows are open, and its highlight.
  engine::Handle<ui::Image> SoundSettingButton;
  Part SoundSettingImage;
  ui::Sprite SoundSettingOpenSprite, SoundSettingCloseSprite;

  void SetLoginPanel(bool isGuestLoggedIn);

  void OnSoundSettingButton() { SoundSettingPanel->SetActive(true); }
  // Opens the rows, or closes them.
  void OpenMusicAndEffectPanel();
  void OnSoundPanelPointerDown() { HighlightWhileClosed(true); }
  void OnSoundPanelPointerUp() { HighlightWhileClosed(false); }
  void DisableSoundSettingPanel() { ShowSoundRows(false); }

  // These two work offline as well.
  void OpenTutorial();
  void OpenHelpAndSupport();
  void OnFAQ();
  void OnLegal();
  void OnTnC();
  void EditGuestName();
  void Logout();

  static void LogoutCallback(bool result);
  static void SendEmail();
  static std::string MyEscapeURL(std::string_view text);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { DisableSoundSettingPanel(); }

  void ShowSoundRows(bool open);
  void HighlightWhileClosed(bool lit);

  bool is_music_panel_open_ = false;
};

}  // namespace shell
