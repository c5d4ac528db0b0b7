// The gate in front of every action that needs the game server. Each check answers true when the
// action must not go ahead; the prompting ones have then told the player why.
//
//   if (ConnectivityHelper::Instance().IfNetworkError()) return;
#pragma once

#include <vector>

#include "shell/services/mono_singleton.h"

namespace shell {

class ConnectivityHelper : public MonoSingleton<ConnectivityHelper> {
 public:
  static constexpr std::string_view kNodeName = "CI";

  // Offline, not logged in, or without a current user.
  bool IfNetworkError() const;
  bool IfNetworkErrorWithoutPrompt() const;
  // The same, and also for a player who did not sign in through the social network.
  bool IfError() const;
  bool IfErrorWithoutPrompt() const;
};

// Keeps the connection flag that the gate reads, and greys out what needs a network. Every camera
// that can be the main camera carries one. Greyed buttons still react, and meet the gate.
class InteractibilityBasedOnInternetController : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> PanelsAndButtons;
  bool IsConnected = false;

  bool IsInteractable() const { return IsConnected; }
  void OnNetworkChange(bool netState);

 private:
  void OnEnable() override;
  void Tint();
};

}  // namespace shell
