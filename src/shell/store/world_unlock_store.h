#pragma once

namespace shell {

// Offers the next world for gems. The hub handles the server's answer.
class WorldUnlockStore {
 public:
  static void ShowWorldBuyMessageForIos();
  static void BuyWorldIosCallback(bool buy);
};

}  // namespace shell
