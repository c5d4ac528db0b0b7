#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "records/progress.h"
#include "requests/listener_task.h"

namespace requests {

// Hears how far the server knows the player to have come in each world.
class PlayerProgressListenerTask : public Listener<records::ProgressList> {
 public:
  explicit PlayerProgressListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:receiveplayerprogress"}) {}

 private:
  void ReadPush(Reader query) override {
    const Reader progress = query.Child("progress");
    if (!progress) return;
    records::ProgressList worlds;
    for (const Reader entry : progress.Children("world")) {
      if (auto world = ParseWorld(entry.Text())) worlds.push_back(Share(std::move(*world)));
    }
    OnReceived.Raise(worlds);
  }

  // Three numbers joined by "_": whether the world is unlocked, the world, the level.
  static std::optional<records::PlayerProgressInfo> ParseWorld(std::string_view text) {
    const auto parts = base::Split(text, '_');
    if (parts.size() != 3) return std::nullopt;
    const auto unlocked = base::ParseInt(parts[0]);
    const auto world = base::ParseInt(parts[1]);
    const auto level = base::ParseInt(parts[2]);
    if (!unlocked || !world || !level) return std::nullopt;
    return records::PlayerProgressInfo{
        .World = *world, .Level = *level, .IsLocked = *unlocked == 0};
  }
};

}  // namespace requests
