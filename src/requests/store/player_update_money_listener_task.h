/*
 * Turns a "set" push in the money namespace into one PlayerInfoData and raises it through
 * OnReceived.
 */
#pragma once

#include <utility>

#include "base/received_text.h"
#include "records/player_info_data.h"
#include "requests/listener_task.h"

namespace requests {

// Hears the player's new gems, hints and maximum of lives: this is how a purchase takes effect.
class PlayerUpdateMoneyListenerTask : public Listener<records::PlayerInfoData> {
 public:
  explicit PlayerUpdateMoneyListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:updatemoney", .raises = "set"}) {}

 private:
  void ReadPush(Reader query) override {
    records::HintCounts hints;
    // A kind that the push leaves out gets no entry, so a listener can tell "none left", an entry
    // of 0, from "not mentioned".
    if (auto count = query.FindInt("solve")) hints[records::HintTypes::ALLSTEPS] = *count;
    if (auto count = query.FindInt("first_step")) hints[records::HintTypes::FIRSTSTEP] = *count;
    OnReceived.Raise({.money = query.FindShown("money", base::kLongestFigure, "Gems"),
                      .message = query.Shown("message", base::kLongestNotice, "A notice of gems"),
                      .currentLevel = query.Int("level"),
                      .maxLives = query.Int("max_life", kUnlimitedLives),
                      .hints = Share(std::move(hints)),
                      .World = query.Int("world")});
  }

  // What max_life reads as when the push does not give it; a plain large number, so code that
  // compares lives needs no special case.
  static constexpr int kUnlimitedLives = 100000;
};

}  // namespace requests
