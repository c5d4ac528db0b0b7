// Links that open the game at some place, such as tazumo://open?open_store=Lives. The piece that
// names the action waits in the preferences until the player is logged in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/services/mono_singleton.h"

namespace shell {

class DeepLink : public MonoSingleton<DeepLink> {
 public:
  // Of `url`, or without one of the link that the platform holds, which it then forgets.
  static std::optional<std::string> getDeepLinkQueryData(std::string url = {});
  // FindActionPiece and IsLinkKey, of link_text.h.
  static std::optional<std::string> getQueryParameter(std::string_view urlLink);
  static bool matchUrlKey(std::string_view urlkey);
  static bool inviteThroughWhatsapp(const std::string& message, const std::string& url);

  // Both take one piece: a key, "=" and a value. They do nothing while logged out.
  void DeepLinkAction(std::string_view queryParam);
  void PerformDeepLinkOnUrl(std::string_view deepLinkUrl) { DeepLinkAction(deepLinkUrl); }

 private:
  void OnEnable() override { Restart(registering_, RegisterEvents()); }
  void OnStart() override;
  void OnPause(bool paused) override;

  engine::Routine RegisterEvents();
  void OnOpenSceneSuccess();

  engine::RoutineSlot registering_;
};

}  // namespace shell
