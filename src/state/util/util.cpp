/*
 * Works out how a player signed in, takes addresses and links apart, and shows or hides the
 * loading picture. The user checks go through GetLoginType, and the id helpers share one test for
 * the prefix. Answers come from the arguments, the stored settings and the services found at the
 * time of the call.
 */
#include "state/util/util.h"

#include "base/log.h"
#include "base/service.h"
#include "base/text.h"
#include "engine/scene/find.h"
#include "platform/reachability.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/util/scene_loading_port.h"

namespace state {

using records::Jid;
using records::LoginType;

constexpr char kSceneLoadingName[] = "SceneLoadingPrefab";

LoginType Util::GetLoginType(const std::optional<Jid>& jid) {
  if (jid) {
    if (jid->Domain() == AppData::HOST_FACEBOOK()) return LoginType::FACEBOOK;
    // Another domain means a guest, even when account ids are stored: those count only without an
    // address.
    return jid->Domain() == AppData::HOST_GOOGLE() ? LoginType::GOOGLE : LoginType::GUEST;
  }
  // Facebook wins when both ids are stored.
  if (!AppSettings::FacebookAccountId.Get().empty()) return LoginType::FACEBOOK;
  return AppSettings::GoogleAccountId.Get().empty() ? LoginType::GUEST : LoginType::GOOGLE;
}

bool Util::IsGuestUser(const std::optional<Jid>& jid) {
  return GetLoginType(jid) == LoginType::GUEST;
}

// The text becomes an address, so the stored ids are not consulted here.
bool Util::IsGuestUser(std::string_view jid) { return IsGuestUser(Jid(jid)); }

bool Util::IsFacebookUser(const std::optional<Jid>& jid) {
  return GetLoginType(jid) == LoginType::FACEBOOK;
}

std::string Util::ExtractFileName(std::string_view path) { return base::Split(path, '/').back(); }

std::string Util::DecodeUrl(std::string_view text) {
  // Plus signs go first, or an escaped one would become a space too: a+b%2Bc gives a b+c.
  return base::PercentDecode(base::ReplaceAll(text, "+", " "));
}

bool Util::IsNetworkAvailable() {
  auto* network = base::Find<platform::Reachability>();
  // Without the service the network counts as available.
  return !network || network->IsReachable();
}

void Util::StartMonitoringNetwork() { Log("inside util.IsNetworkAvailable"); }

void Util::ShowSceneLoadingDialog() {
  auto* look = base::Find<SceneLoadingPort>();
  // A second call while the picture is up does nothing.
  if (!look || engine::FindByName(kSceneLoadingName)) return;
  look->Build(engine::KeptRoot().AddChild(kSceneLoadingName));
}

void Util::HideSceneLoadingDialog() {
  if (engine::Node* dialog = engine::FindByName(kSceneLoadingName)) {
    dialog->SetActive(false);
    dialog->Destroy();
  }
}

void Util::Log(std::string_view message) { base::LogInfo("{}", message); }

void Util::Log(std::string_view first, std::string_view second) {
  base::LogInfo("{}  {}", first, second);
}

bool JidTOidConvertor::isFacebookId(const std::optional<Jid>& jid) {
  return jid && isFacebookId(jid->Node());
}

std::string JidTOidConvertor::getIdFromNode(std::string_view node) {
  // fb_123 gives 123; a node without the prefix comes back whole.
  if (isFacebookId(node)) node.remove_prefix(FACEBOOK_ID_PREFIX.size());
  return std::string(node);
}

std::string JidTOidConvertor::getIdFromJabberId(const std::optional<Jid>& jid) {
  return jid ? getIdFromNode(jid->Node()) : "";
}

}  // namespace state
