// The store panel: which tabs it has, and which of their pages is shown. It opens only through
// CommonCanvasManager::OnStoreButton.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/singleton.h"
#include "records/store.h"

namespace ui {
class Button;
}

namespace shell {

class StoreController : public engine::Singleton<StoreController> {
 public:
  struct Tab {
    engine::Handle<ui::Button> button;
    engine::Handle<engine::Node> page;  // Free has none.
  };

  std::map<records::StoreOptions, Tab> tabs;

  // If there is a snapshot when the game quits, it is saved with these offers.
  std::optional<records::OfflineStoreInfo> snapshot;
  std::vector<records::Hint> availableHints;

  // A tab that the server does not list shows no page. The panel must have been shown before.
  static void ChangeStoreOption(records::StoreOptions option);
  records::StoreOptions CurrentOption() const { return current_; }

  void OnGemsButtonClick() { OnTabClick(records::StoreOptions::Gems); }
  void OnCharacterButtonClick() { OnTabClick(records::StoreOptions::Characters); }
  void OnHintsButtonClick() { OnTabClick(records::StoreOptions::Hints); }
  void OnLivesButtonClick() { OnTabClick(records::StoreOptions::Lives); }
  void OnComboButtonClick() { OnTabClick(records::StoreOptions::Combo); }
  void OnTapjoyButtonClick();

  // The built-in hint offers.
  static std::vector<records::Hint> LoadHints();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override;

  void OnTabClick(records::StoreOptions option);

  records::StoreOptions current_ = records::StoreOptions::Gems;
};

// The snapshot of hint offers in the database.
void SaveOfflineStoreInfo(const records::OfflineStoreInfo& info);
records::OfflineStoreInfo& LoadOfflineStoreInfo();

}  // namespace shell
