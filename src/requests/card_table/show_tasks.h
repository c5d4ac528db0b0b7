#pragma once

#include <optional>
#include <string>

#include "base/received_text.h"
#include "records/card_table/results.h"
#include "requests/card_table/table_request.h"

namespace requests {

// These three read their error inside the query, and tell nothing of a reply without one.

// Asks a table for a show. Both outcomes carry the bet, which is not sent.
class ZarboShowTask
    : public TableRequest<Payload<std::string, std::string>,
                          Payload<std::string, std::string, std::optional<std::string>>> {
 public:
  static constexpr TableRequestKind kKind{.ns = "zarbo:iq:show", .id_prefix = "ZarboShowTask"};

  explicit ZarboShowTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus Show(const std::string& table_id, const std::string& bet) {
    if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    bet_ = bet;
    return Build(records::Jid(table_id));
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.query) return;
    if (reply.result) return Succeed(reply.table_id, bet_);
    Fail(reply.table_id, bet_,
         reply.query.FindShown("error", base::kLongestNotice, "A table's refusal"));
  }

  std::string bet_;
};

// Asks another player for a side show. Succeeds with the bet, whom it asked and who asked. A
// refusal names the table and the bet; a time-out names neither.
class ZarboSideShowTask
    : public TableRequest<
          Payload<std::string, std::string, std::string, std::string>,
          Payload<std::optional<std::string>, std::optional<std::string>, std::string>> {
 public:
  static constexpr TableRequestKind kKind{.ns = "zarbo:iq:sideshow",
                                          .id_prefix = "ZarboSideShowTask"};

  explicit ZarboSideShowTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus sideShow(const std::string& table_id, const std::string& bet) {
    if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    bet_ = bet;
    return Build(records::Jid(table_id));
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.query) return;
    if (!reply.result) {
      return Fail(reply.table_id, bet_,
                  reply.query.FindShown("error", base::kLongestNotice, "A table's refusal")
                      .value_or("Error in sideshow"));
    }
    Succeed(reply.table_id, bet_, reply.query.Text("toplayer"), reply.query.Text("fromplayer"));
  }

  void ReadNoReply() override { Fail(std::nullopt, std::nullopt, "Task timeout!!"); }

  std::string bet_;
};

// Accepts or refuses a side show. Succeeds with who asked, who answered and the answer.
class ZarboSideShowReplyTask
    : public TableRequest<Payload<std::string, std::string, std::string, bool>,
                          Payload<std::string, std::optional<std::string>>> {
 public:
  static constexpr TableRequestKind kKind{.ns = "zarbo:iq:sideshowreply",
                                          .id_prefix = "ZarboSideShowReplyTask"};

  explicit ZarboSideShowReplyTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus SideShowReply(const records::ShowReplyData& data) {
    return Build(records::Jid(data.getTableId().value_or("")),
                 {Child("fromplayer", data.getFromPlayerId().value_or("")),
                  Child("toplayer", data.getToPlayerId().value_or("")),
                  Child(data.isReply() ? "yes" : "no")});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.query) return;
    if (!reply.result)
      return Fail(reply.table_id,
                  reply.query.FindShown("error", base::kLongestNotice, "A table's refusal"));
    Succeed(reply.table_id, reply.query.Text("fromplayer"), reply.query.Text("toplayer"),
            bool(reply.query.Child("yes")));
  }
};

}  // namespace requests
