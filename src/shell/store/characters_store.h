#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "records/store.h"

namespace shell {

// The store's characters page. Its catalogue is built in, and a purchase lasts as long as the page.
class CharactersStore : public engine::Component {
 public:
  // An item has a button named "BuyButton" and a node named "LockBackground".
  std::function<engine::Template(int index)> itemTemplate;
  std::array<engine::Handle<engine::Node>, 2> WorldContainers;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void ShowOwnership(int index);
  void Buy(int index);
  void OnBought();

  std::vector<records::CharacterInformation> characters_;
  std::vector<engine::Handle<engine::Node>> items_;  // In the same order.
  int selected_index_ = 0;
  // A purchase has been sent, and its answer has not come yet.
  bool buying_ = false;
};

}  // namespace shell
