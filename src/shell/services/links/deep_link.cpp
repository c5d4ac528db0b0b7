#include "shell/services/links/deep_link.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "base/service.h"
#include "hub/main_app.h"
#include "platform/links.h"
#include "platform/sharing.h"
#include "records/deep_link_data.h"
#include "shell/services/links/deep_link_action_performer.h"
#include "state/app_settings.h"
#include "state/util/util.h"

namespace shell {
namespace {

using Keys = records::DeepLinkData;

constexpr auto& kStoredLink = state::AppSettings::DeepLink;
constexpr auto kHubPoll = 0.1s;

constexpr std::array kActionsWithoutValue = {Keys::CHALLENGE_KEY,    Keys::OPEN_CHALLENGE,
                                             Keys::GIVE_LIFE_KEY,    Keys::OPEN_ACHIEVEMENT,
                                             Keys::OPEN_LEADERBOARD, Keys::OPEN_LOGIN_SCREEN};

std::string_view Before(char mark, std::string_view text) {
  return text.substr(0, text.find(mark));
}

// Empty when there is no `mark`.
std::string_view After(char mark, std::string_view text) {
  const auto place = text.find(mark);
  return place == text.npos ? std::string_view() : text.substr(place + 1);
}

bool HasScheme(std::string_view link) {
  const std::string_view scheme = Before(':', link);
  const auto fits = [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  };
  return scheme.size() < link.size() && std::isalpha(static_cast<unsigned char>(link.front())) &&
         std::ranges::all_of(scheme, fits);
}

// Anyone can make a link, so it may lead to a web page and to nothing else.
void OpenPage(std::string_view key, std::string_view encoded_address) {
  std::string address = state::Util::DecodeUrl(encoded_address);
  if (!base::IsWebAddress(address)) return base::LogWarning("A link names no web page; ignored");
  if (key == Keys::OPEN_WVIEW_OUT_KEY) {
    base::Use<platform::LinkOpener>().Open(address);
  } else {
    DeepLinkActionPerformer::Instance().PerformDeepLinkAction(std::string(key), {address});
  }
}

}  // namespace

std::optional<std::string> DeepLink::getDeepLinkQueryData(std::string url) {
  if (url.empty()) {
    auto& pending = base::Use<platform::PendingDeepLink>();
    url = pending.Get();
    pending.Clear();
  }
  return getQueryParameter(url);
}

std::optional<std::string> DeepLink::getQueryParameter(std::string_view urlLink) {
  const std::string_view query = After('?', Before('#', urlLink));
  if (query.empty() || !HasScheme(urlLink)) return std::nullopt;
  for (const std::string& piece : base::Split(query, '&')) {
    if (matchUrlKey(Before('=', piece))) return piece;
  }
  return std::string(query);
}

bool DeepLink::matchUrlKey(std::string_view urlkey) {
  // These two have a name, but no link is ever searched for them.
  if (urlkey == Keys::OPEN_SKU_KEY || urlkey == Keys::OPEN_PSTORE_KEY) return false;
  return std::ranges::count(Keys::kAll, urlkey) > 0;
}

bool DeepLink::inviteThroughWhatsapp(const std::string& message, const std::string& url) {
  return base::Use<platform::Sharing>().SendTo(platform::kWhatsappPackage,
                                               {.body = message + " " + url});
}

void DeepLink::DeepLinkAction(std::string_view queryParam) {
  if (queryParam.empty() || !hub::MainApp::m_mainApp || hub::Hub().isLoggedOut()) return;
  kStoredLink.Set("");

  const std::string key(Before('=', queryParam));
  const std::string value(Before('=', After('=', queryParam)));
  base::LogInfo("Acting on the link {}", key);
  auto& performer = DeepLinkActionPerformer::Instance();
  if (key == Keys::OPEN_STORE_KEY) {
    performer.PerformDeepLinkAction(key, {value.empty() ? "Gems" : value});
  } else if (key == Keys::OPEN_WORLD) {
    if (!value.empty()) performer.PerformDeepLinkAction(key, {value});
  } else if (key == Keys::OPEN_WVIEW_IN_KEY || key == Keys::OPEN_WVIEW_OUT_KEY) {
    OpenPage(key, value);
  } else if (std::ranges::count(kActionsWithoutValue, key) > 0) {
    performer.PerformDeepLinkAction(key);
  }
}

// A link left over from an earlier run is dropped.
void DeepLink::OnStart() { kStoredLink.Set(getDeepLinkQueryData().value_or("")); }

void DeepLink::OnPause(bool paused) {
  if (paused) return;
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
