/*
 * Asks for other players' positions and succeeds with a record for each "player_progress" element,
 * in the order received. Names and guests' money go through the helpers for received text, while
 * ids and image addresses are taken as they are.
 */
#pragma once

#include "base/numbers.h"
#include "base/received_text.h"
#include "base/unicode.h"
#include "records/progress.h"
#include "requests/request_task.h"

namespace requests {

// Fetches where other players stand on the level map.
class GetPlayersProgressForLevelScreen : public Request<records::LevelScreenProgressList> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getplayerprogresslevelscreen",
      .id_prefix = "GetLevelScreenPlayersProgress",
      .default_error = kSaveFailed,
  };

  explicit GetPlayersProgressForLevelScreen(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetLevelScreenPlayersProgress(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    records::LevelScreenProgressList players;
    // A "level" of 4 puts the marker on 5. An entry without "level" gets 0, not 1, which is why
    // the element is looked for before its number is read. The saturating sum keeps the largest
    // int from overflowing, which would be undefined for a signed number.
    for (const Reader entry : query.Children("player_progress")) {
      // The server names the last level solved; the marker stands on the next.
      const int next_level = entry.Child("level") ? base::SaturatingAdd(entry.Int("level"), 1) : 0;
      players.push_back(Share<records::LevelScreenPlayerProgress>(
          {.Name = base::ReceivedName(entry.Text("name")),
           .ImageUrl = entry.Text("image_url"),
           .Level = next_level,
           .World = entry.Int("world"),
           .JabberId = entry.Text("fb_id"),
           .GuestId = entry.Text("guest_id"),
           .GuestMoney = entry.Shown("guest_money", base::kLongestFigure, "A guest's gems")}));
    }
    // A reply that lists nobody succeeds with an empty list.
    Succeed(players);
  }
};

}  // namespace requests
