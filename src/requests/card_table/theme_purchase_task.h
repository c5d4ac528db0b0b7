#pragma once

#include <optional>
#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Buys a theme for a table by its index. Success carries the index, the package's address, the
// cost and the hash, each as the reply gives them.
class ThemePurchaseTask
    : public TableRequest<Payload<int, std::optional<std::string>, std::optional<std::string>,
                                  std::optional<std::string>>,
                          Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:purchasetheme",
      .id_prefix = "ThemePurchaseTask",
  };
  static constexpr const char* kRefused = "Error in purchasing Theme.";
  static constexpr const char* kTimedOut = "Task timeout. Try after some time.";

  explicit ThemePurchaseTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus PurchaseTheme(const std::string& table_id, int index) {
    if (table_id.empty() || index < 1) return Refuse(xmpp::XMPP_RETURN_BADSTATE);
    return Build(records::Jid(table_id), {Child("index", std::to_string(index))});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.ErrorOr(kRefused));
    const Reader& query = reply.query;
    Succeed(query.FindInt("index").value_or(0), query.FindText("url"), query.FindText("cost"),
            query.FindText("hash"));
  }
  void ReadNoReply() override { Fail(kTimedOut); }
};

}  // namespace requests
