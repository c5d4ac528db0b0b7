#pragma once

#include <string>
#include <vector>

#include "shell/services/mono_singleton.h"

namespace shell {

// Takes the player to a deep link's target, asking first when that means leaving a level or the
// editor.
class DeepLinkActionPerformer : public MonoSingleton<DeepLinkActionPerformer> {
 public:
  void PerformDeepLinkAction(std::string key, std::vector<std::string> parameters = {});
  // As many as will close.
  static void CloseStackedPanel();

 private:
  void PerformAction();
  void OpenWebView();
  void OpenWorld();
  void AskToLeave(void (DeepLinkActionPerformer::*on_answer)(bool));
  void QuitGamePlayCallback(bool leave);
  void QuitCallback(bool leave);
  engine::Routine LoadMenuAsync();
  std::string FirstParameter() const;

  std::string action_;
  std::vector<std::string> parameters_;
};

}  // namespace shell
