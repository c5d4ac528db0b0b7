#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "requests/card_table/table_listener.h"

namespace requests {

using MaybeText = std::optional<std::string>;

// Hears that a player asked for a show: the table, whom, who asked, and the bet.
class ZarboShowListenerTask : public TableListener<std::string, MaybeText, MaybeText, MaybeText> {
 public:
  explicit ZarboShowListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:show")) {}

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(TableId(), query.FindText("toplayer"), query.FindText("fromplayer"),
                     query.FindText("bet"));
  }
};

// Hears the answer to a show: the table, who asked, who answered, and yes or no.
class ZarboShowReplyListenerTask : public TableListener<std::string, MaybeText, MaybeText, bool> {
 public:
  explicit ZarboShowReplyListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:showreply")) {}

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(TableId(), query.FindText("fromplayer"), query.FindText("toplayer"),
                     bool(query.Child("yes")));
  }
};

// Hears a side show asked of a player: the table, whom, who asked, the bet and when the answer
// is due.
class ZarboSideShowListenerTask
    : public TableListener<std::string, MaybeText, MaybeText, std::string, std::int64_t> {
 public:
  explicit ZarboSideShowListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:sideshow")) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears the answer to a side show: the table, whom it was asked of, who asked, and yes or no.
class ZarboSideShowReplyListenerTask
    : public TableListener<std::string, MaybeText, MaybeText, bool> {
 public:
  explicit ZarboSideShowReplyListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:sideshowreply")) {}

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(TableId(), query.FindText("toplayer"), query.FindText("fromplayer"),
                     bool(query.Child("yes")));
  }
};

}  // namespace requests
