#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/received_text.h"
#include "records/card_table/results.h"
#include "records/card_table/table.h"
#include "requests/card_table/table_listener.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Tells the table that the player looks at their cards. Its error is read inside the query, and
// a reply without one tells nothing.
class SeeMyCardsTask
    : public TableRequest<Payload<std::string>, Payload<std::string, std::optional<std::string>>> {
 public:
  static constexpr TableRequestKind kKind{.ns = "zarbo:iq:see", .id_prefix = "SeeMyCardsTask"};

  explicit SeeMyCardsTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus seeMyCards(const std::string& table_id) { return Build(records::Jid(table_id)); }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.query) return;
    if (reply.result) return Succeed(reply.table_id);
    Fail(reply.table_id, reply.query.FindShown("error", base::kLongestNotice, "A table's refusal"));
  }
};

// Hears a hand open: the table, the dealer's seat, the boot and who takes part.
class ZarboBootListenerTask
    : public TableListener<std::string, std::optional<std::string>, std::optional<std::string>,
                           std::vector<std::string>> {
 public:
  explicit ZarboBootListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:boot")) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears cards being dealt: the table, and how many each.
class ZarboDistributeCardsListenerTask : public TableListener<std::string, std::string> {
 public:
  explicit ZarboDistributeCardsListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:cards")) {}

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(TableId(), query.FindText("cardscount").value_or("0"));
  }
};

// Hears the player's own cards.
class HandCardsReceivedListenerTask : public TableListener<records::HandCardsInfoStruct> {
 public:
  explicit HandCardsReceivedListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:hand")) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears that a player looked at their cards: the table, the player, the cards, the least bet,
// its step and the most, and the action now offered.
class ZarboCardsSeenListenerTask
    : public TableListener<std::string, std::optional<std::string>, std::vector<std::string>, int,
                           int, int, records::ShowSideShowState> {
 public:
  explicit ZarboCardsSeenListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:see")) {}

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
