// The game controller: the node that lasts for the whole run and carries the hub.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace hub {
class MainApp;
}
namespace render {
class Texture;
}

namespace shell {

inline constexpr std::string_view kGameControllerTag = "GameController";

// Makes the game controller, unless an earlier visit to the main scene has. It does so as it is
// created, so that every screen finds the hub there by the time it is enabled.
class GameInitializer : public engine::Component {
 public:
  engine::Template gameControllerTemplate;

 private:
  void OnCreate() override;
};

// Creates and steps the hub, starts the guest login, and shows the card-table lobby's panels.
class MainApplication : public engine::Component {
 public:
  using Panel = engine::Handle<engine::Node>;

  static inline engine::Handle<MainApplication> mApp;

  // Goes on a guest's profile card.
  std::shared_ptr<const render::Texture> AvatarImage;
  // An operation whose panel is not set does nothing.
  Panel mainPanel, loadingPanel, dialogMsg, dialogRejoin, createPrivateTablePanel;
  Panel soundSettingsPanel, dialogJoinTournament, dialogVariationTable, crossPromoDialog;

  // Checks a stored social-network token, or else logs in as a guest unless that is under way.
  void checkLogin();
  // Both start the guest login.
  void showLoginPanel();
  void showGuestPanel() { showLoginPanel(); }

  // Despite its name it hides nothing: it frees the pictures that nothing shows any more.
  static void hideAllPanels();
  void showLoadingPanel() { hideAllPanels(); }
  void showMainPanel();
  void hideLoadingPanel() { Show(loadingPanel, false); }
  void showMsgDialog(std::string_view /*message*/) { Show(dialogMsg, true); }
  void hideMsgDialog() { Show(dialogMsg, false); }
  void showRejoinTableDialog() { Show(dialogRejoin, true); }
  void hideRejoinTableDialog() { Show(dialogRejoin, false); }
  void showCreatePvtTable() { Show(createPrivateTablePanel, true); }
  void hideCreatePvtTable() { Show(createPrivateTablePanel, false); }
  bool isCreatePvtTableShown() const {
    return createPrivateTablePanel && createPrivateTablePanel->Active();
  }
  void showPromos() { Show(crossPromoDialog, true); }
  void showVariationDialog() { Show(dialogVariationTable, true); }
  void showJoinTournamentDialog() { Show(dialogJoinTournament, true); }
  void hideJoinTournamentDialog() { Show(dialogJoinTournament, false); }
  // Closes the sound settings, a moment later.
  void showSettigsPanel() { StartRoutine(hideSoundSettingDelay()); }

 private:
  static void Show(const Panel& panel, bool shown);

  void OnCreate() override;
  void OnUpdate() override;

  engine::Routine checkFacebookLogin(std::string token);
  engine::Routine hideSoundSettingDelay();

  // Empty when another application made the hub.
  engine::Handle<hub::MainApp> Mp;
};

// Keeps the screen from going to sleep.
class ScreenTimeOutManager : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace shell
