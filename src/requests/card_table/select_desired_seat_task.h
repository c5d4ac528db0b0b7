/*
 * Asks a table for a certain seat and reports the seat that the table gave. The task remembers the
 * wanted index so that a refusal can name it. Success reads the seat from the reply instead, so it
 * need not be the one asked for.
 */
#pragma once

#include <optional>
#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Takes a seat. Succeeds with the table and the seat it gave; fails with the seat asked for.
class SelectDesiredSeatTask : public TableRequest<Payload<std::string, std::optional<std::string>>,
                                                  Payload<std::string, std::string, std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:chooseindex",
      .id_prefix = "SelectDesiredSeatTask",
  };

  explicit SelectDesiredSeatTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus SelectDesiredSeat(const std::string& table_id, const std::string& index) {
    // Keeps index_ tied to the request under way if the method is called again.
    if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    index_ = index;
    return Build(records::Jid(table_id), {Child("index", index)});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) {
      // All three values are strings, so the compiler can't catch a swap: table, seat, then
      // message.
      return Fail(reply.table_id, index_,
                  reply.ErrorOr("Error occured while selecting seat. Please try again."));
    }
    // The seat stays unset when the reply names none, so a listener must check it before use.
    if (reply.query) Succeed(reply.table_id, reply.query.FindText("index"));
  }

  std::string index_;
};

}  // namespace requests
