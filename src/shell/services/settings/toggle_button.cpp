/*
 * Keeps a switch on screen, its stored preference and the sound it governs in step. The node's
 * name is both the key of the preference and what selects the branch in UpdateState, so renaming
 * the node changes both.
 */
#include "shell/services/settings/toggle_button.h"

#include "base/service.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"

namespace shell {
namespace {

void ReportOption(std::string_view option) {
  AnalyticsHelper::Instance().TrackEvent(events::kSettingOptions, "Clicked option name", option);
}

}  // namespace

void ToggleButton::OnStart() {
  // A switch that was never touched is on, as the default is 1.
  is_on_ = base::Use<platform::Preferences>().GetInt(node().name, 1) != 0;
  SenderButton->SetOnSilently(is_on_);
}

void ToggleButton::UpdateState() {
  const std::string& name = node().name;
  is_on_ = !is_on_;
  // Stored before the audio calls below, which are not told the new state.
  base::Use<platform::Preferences>().SetInt(name, is_on_ ? 1 : 0);
  SenderButton->SetOnSilently(is_on_);

  auto& audio = AudioManager::Instance();
  is_on_ ? audio.PlaySettingSlideOn() : audio.PlaySettingSlideOff();
  if (name == AudioManager::kMusicSwitch) {
    audio.SetBackgroundMusicState();
    ReportOption("MUSIC");
  } else if (name == AudioManager::kEffectSwitch) {
    audio.SetEffectMusicState();
    ReportOption("EFFECT");
  } else if (name == kPushNotificationSwitch) {
    ReportOption("PUSH NOTIFICATION");
  }
}

}  // namespace shell
