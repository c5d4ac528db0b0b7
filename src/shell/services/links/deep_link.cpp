/*
 * Takes the link that the platform holds, reduces it to the piece that names an action, and sees
 * that the piece is acted on when the player can be taken there. At the start of a run the piece
 * is only stored, and OnOpenSceneSuccess acts on it later. On a return from a pause it is stored
 * and tried at once. The stored piece is cleared only when somebody is logged in, so one that
 * comes too early is kept.
 */
#include "shell/services/links/deep_link.h"

#include <utility>

#include "base/log.h"
#include "base/service.h"
#include "hub/main_app.h"
#include "platform/links.h"
#include "platform/sharing.h"
#include "records/deep_link_data.h"
#include "shell/services/links/deep_link_action_performer.h"
#include "shell/services/links/link_text.h"
#include "state/app_settings.h"

namespace shell {
namespace {

constexpr auto& kStoredLink = state::AppSettings::DeepLink;
constexpr auto kHubPoll = 0.1s;

bool AsksForAnAction(std::string_view link) {
  const auto piece = FindActionPiece(link);
  return piece && ReadLinkAction(*piece);
}

}  // namespace

std::optional<std::string> DeepLink::getDeepLinkQueryData(std::string url) {
  if (url.empty()) {
    auto& pending = base::Use<platform::PendingDeepLink>();
    url = pending.Get();
    // Without this, the next return from a pause would find the same link and act on it again.
    pending.Clear();
    // Whoever gave it is told, as nothing on screen will follow from it.
    if (!url.empty() && !AsksForAnAction(url)) {
      base::LogWarning("\"{}\" is not a link that the game opens, so it is ignored", url);
    }
  }
  return getQueryParameter(url);
}

std::optional<std::string> DeepLink::getQueryParameter(std::string_view urlLink) {
  return FindActionPiece(urlLink);
}

bool DeepLink::matchUrlKey(std::string_view urlkey) { return IsLinkKey(urlkey); }

bool DeepLink::inviteThroughWhatsapp(const std::string& message, const std::string& url) {
  return base::Use<platform::Sharing>().SendTo(platform::kWhatsappPackage,
                                               {.body = message + " " + url});
}

void DeepLink::DeepLinkAction(std::string_view queryParam) {
  // Returns before the clear below, so the piece stays stored for the next scene that opens.
  if (queryParam.empty() || !hub::MainApp::m_mainApp || hub::Hub().isLoggedOut()) return;
  kStoredLink.Set("");

  auto action = ReadLinkAction(queryParam);
  if (!action) return;
  base::LogInfo("Acting on the link {}", action->key);
  if (action->key == records::DeepLinkData::OPEN_WVIEW_OUT_KEY) {
    base::Use<platform::LinkOpener>().Open(action->parameters.front());
  } else {
    DeepLinkActionPerformer::Instance().PerformDeepLinkAction(std::move(action->key),
                                                              std::move(action->parameters));
  }
}

// A link left over from an earlier run is dropped.
void DeepLink::OnStart() { kStoredLink.Set(getDeepLinkQueryData().value_or("")); }

void DeepLink::OnPause(bool paused) {
  if (paused) return;
  // Without a new link, a stored piece that is still waiting is left alone. A new one is stored
  // before it is tried, because DeepLinkAction does nothing while logged out.
  if (const auto link = getDeepLinkQueryData()) {
    kStoredLink.Set(*link);
    DeepLinkAction(*link);
  }
}

engine::Routine DeepLink::RegisterEvents() {
  while (!hub::MainApp::m_mainApp) co_await engine::Wait(kHubPoll);
  Listen(hub::Hub().OnOpenSceneSuccess, &DeepLink::OnOpenSceneSuccess);
}

void DeepLink::OnOpenSceneSuccess() { DeepLinkAction(kStoredLink.Get()); }

}  // namespace shell
