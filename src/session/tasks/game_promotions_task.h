/*
 * Asks for the games of one platform and turns the reply's "app" children into a list, raised as a
 * single success. The request kind supplies the time-out text and keeps the server's own error
 * text out of the outcome.
 */
#pragma once

#include <string>
#include <vector>

#include "base/received_text.h"
#include "records/promotional_game.h"
#include "requests/request_task.h"

namespace session {

// Lists the other games advertised on a platform. A refusal comes without a text.
class GamePromotionsTask : public requests::Request<std::vector<records::PromotionalGame>> {
 public:
  static constexpr requests::RequestKind kKind{
      .ns = "game:iq:promotions",
      .id_prefix = "GamePromotionsTask",
      .timeout_text = "GamePromotionsTask task timeout.",
      .iq_type = "get",
      .reports_server_text = false,
  };

  explicit GamePromotionsTask(xmpp::Task& parent) : Request(parent, kKind) {}

  requests::BuildStatus GetPromotionalGames(const records::Jid& server,
                                            const std::string& platform) {
    return Build(server, {requests::Undeclared({"platform", platform})});
  }

 private:
  void ReadResult(requests::Reader query) override {
    // A reply without a query is no success, whereas a query with no "app" children succeeds with
    // an empty list.
    if (!query) return;
    std::vector<records::PromotionalGame> games;
    for (const requests::Reader app : query.Children("app")) {
      // Filled by position, so the order must match the record's members. An app lacking a field
      // is still listed.
      games.push_back({app.FindShown("name", base::kLongestLabel, "A game's name"),
                       app.FindText("imageurl"), app.FindText("applink")});
    }
    Succeed(games);
  }
};

}  // namespace session
