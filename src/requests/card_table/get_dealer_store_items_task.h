/*
 * Remembers the version passed in, requests the dealer store and turns the reply into a store
 * record stamped with that version. The version is not sent, and the reply is not checked against
 * it. Refusal and silence each fail with a fixed message.
 */
#pragma once

#include <string>

#include "base/received_text.h"
#include "records/card_table/dealer.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Downloads the dealer store. The store carries the version it was asked for.
class GetDealerStoreItemsTask
    : public TableRequest<Payload<records::GameDealerStoreStruct>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:dealersitems",
      .id_prefix = "GetDealerStoreItemsTask",
      .iq_type = "get",
  };
  static constexpr const char* kRefused = "Dealer store retrieve error!!";
  static constexpr const char* kTimedOut = "Task timeout!!";

  explicit GetDealerStoreItemsTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus getDealerStoreItems(const std::string& server, std::string hash) {
    // A started task is refused before the version is replaced; otherwise the pending reply would
    // be stamped with the wrong one.
    if (GetState() != STATE_INIT) return Refuse();
    dealerHash_ = std::move(hash);
    return Build(records::Jid(server));
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result || !reply.query) return Fail(kRefused);
    records::GameDealerStoreStruct store;
    store.m_hash = dealerHash_;
    // The record's own value is passed as the fallback, so a reply without `rowcount` leaves the
    // default in place.
    store.m_iconsPerRow = reply.query.Int("rowcount", store.m_iconsPerRow);
    if (auto url = reply.query.FindText("url2")) store.m_imageUrl = std::move(url);
    for (const Reader& item : reply.query.Children("dealeritem")) {
      records::DealerStruct& dealer = store.dealersList.emplace_back();
      // Here and below, a field missing from the entry leaves the new dealer's default, and the
      // dealer stays in the list even if nothing was found.
      if (auto name = item.FindShown("name", base::kLongestLabel, "A dealer's name"))
        dealer.SetDealerName(std::move(*name));
      if (auto cost = item.FindShown("cost", base::kLongestFigure, "A dealer's cost"))
        dealer.SetBuyValue(std::move(*cost));
      if (auto index = item.FindInt("index")) dealer.SetIndex(*index);
      if (auto tips = item.FindInt64("tips")) dealer.SetTotalTips(*tips);
    }
    Succeed(store);
  }
  void ReadNoReply() override { Fail(kTimedOut); }

  std::string dealerHash_;
};

}  // namespace requests
