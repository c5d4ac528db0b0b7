#pragma once

#include <deque>
#include <string>

#include "engine/scene/singleton.h"

namespace social {

// Redeems the lives that friends have sent. It lasts for the whole run, so a life that the server
// has handed over is added even when the screen that asked for it has been closed meanwhile.
class LifeRedeemer : public engine::Singleton<LifeRedeemer> {
 public:
  // Every life redeemed is journalled; only the slide's are announced.
  enum class Asker { kSlide, kAlert };

  // Asks for one of the `waiting` lives. False when nothing was sent: the gate has refused, each
  // has been asked for already, or the player's lives are full.
  bool Redeem(const std::string& friend_id, int waiting, Asker asker);

 private:
  struct Request {
    std::string friend_id;
    Asker asker;
  };

  void OnStart() override;
  void OnRedeemed(const std::string& friend_id);

  std::deque<Request> unanswered_;
};

}  // namespace social
