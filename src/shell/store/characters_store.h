#pragma once

#include <array>
#include <deque>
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
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void ShowOwnership(int index);
  void Buy(int index);
  void OnBought();

  std::vector<records::CharacterInformation> characters_;
  std::vector<engine::Handle<engine::Node>> items_;  // In the same order.
  // The characters whose purchases have been sent and not yet answered, in the order sent: each
  // gets exactly one answer, which names no character.
  std::deque<int> pending_;
  // A purchase has been sent, and its answer has not come yet.
  bool buying_ = false;
};

}  // namespace shell
