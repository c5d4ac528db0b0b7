#pragma once

#include "records/card_table/table.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Reads what a turn push and a turn update share into `turn`: who acts, the turn's window from
// now, the bets and the action it allows, and the chips notice.
void ReadPlayerTurn(Reader query, records::VonskGamePlayerTurnStruct& turn);
void ReadChipsNotice(Reader turn_block, records::PlayerTurn& turn);

// Hears whose turn it is now, with the message shown to the others.
class PlayerTurnListenerTask : public TableListener<records::VonskGamePlayerTurnStruct> {
 public:
  explicit PlayerTurnListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:turn")) {}

 private:
  void ReadPush(Reader query) override;
};

// Hears a change to the turn under way.
class PlayerTurnUpdateListenerTask : public TableListener<records::VonskGamePlayerTurnStruct> {
 public:
  explicit PlayerTurnUpdateListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:turnupdate")) {}

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
