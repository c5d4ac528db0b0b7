/*
 * Builds one invitation from the app's settings and hands it to the platform, either for the share
 * sheet or straight to WhatsApp.
 */
#include "shell/services/native_share.h"

#include "base/service.h"
#include "platform/sharing.h"
#include "shell/services/audio_manager.h"
#include "state/app_data.h"

namespace shell {
namespace {

using state::AppData;

// Put together at each call, so it has the words that the settings hold at that moment.
platform::SharedMessage Invitation() {
  return {.subject = AppData::Share_Subject,
          .body = AppData::Share_Text + " " + AppData::Share_Url};
}

}  // namespace

void NativeShare::NativeSharing() {
  AudioManager::Instance().PlayButtonTapOpen();
  base::Use<platform::Sharing>().ShowSheet(AppData::SHARING_APP, Invitation());
}

void NativeShare::WhatsappSharing() {
  base::Use<platform::Sharing>().SendTo(platform::kWhatsappPackage, Invitation());
}

}  // namespace shell
