#pragma once

#include <optional>
#include <string>

#include "records/card_table/results.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears how the pot goes to the winning seats.
class MoneyDistributionListenerTask : public TableListener<records::MoneyDistributionStruct> {
 public:
  explicit MoneyDistributionListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:winners")) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears a hand's result for every seat. Only "set" pushes are its own.
class VonskGameWinnerListenerTask : public TableListener<records::VonskGameResultStruct> {
 public:
  explicit VonskGameWinnerListenerTask(xmpp::Task& parent)
      : TableListener(parent, {.ns = "zarbo:iq:broadcast:winner",
                               .takes = "set",
                               .raises = PushKind::kAnyType,
                               .from_tables = true}) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears one player's new chips at a table: the table, the player and the chips.
class TablePlayerMoneyUpdateListenerTask
    : public TableListener<std::string, std::optional<std::string>, std::optional<std::string>> {
 public:
  explicit TablePlayerMoneyUpdateListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("game:iq:broadcast:tablemoneyupdate")) {}

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(TableId(), query.FindText("player"), query.FindText("money"));
  }
};

// Hears how a show ended.
class VonskGameShowResultListenerTask : public TableListener<records::VonskGameResultStruct> {
 public:
  explicit VonskGameShowResultListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:showresult")) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears how a side show ended, with each player's old cards.
class VonskGameSideShowResultListenerTask : public TableListener<records::VonskGameResultStruct> {
 public:
  explicit VonskGameSideShowResultListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:sideshowresult")) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears an event notice, in whatever stanza it comes.
class PayPerEventListenerTask : public TableListener<std::optional<std::string>> {
 public:
  explicit PayPerEventListenerTask(xmpp::Task& parent)
      : TableListener(parent, {.ns = "zarbo:iq:payperevent",
                               .raises = PushKind::kAnyType,
                               .any_stanza = true,
                               .from_tables = true}) {}

 private:
  void ReadPush(Reader query) override { OnReceived.Raise(query.FindText("eventid")); }
};

}  // namespace requests
