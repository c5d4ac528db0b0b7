#pragma once

#include "records/card_table/lobby.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears a tournament's terms for a table, and when its delay runs out.
class TournamentInfoListenerTask : public TableListener<records::TournamentInfoStruct> {
 public:
  explicit TournamentInfoListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:tournamentinfo")) {}

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
