/*
 * Unpacks three kinds of table push into the values that subscribers receive. Each handler raises
 * its event once and takes the table from TableId(), not from a field of the query.
 */
#include "requests/card_table/card_tasks.h"

namespace requests {

void ZarboBootListenerTask::ReadPush(Reader query) {
  OnReceived.Raise(TableId(), query.FindText("dealer"), query.FindText("bootvalue"),
                   query.Texts("playerid"));
}

void HandCardsReceivedListenerTask::ReadPush(Reader query) {
  OnReceived.Raise({.m_tableId = TableId(),
                    .m_wildcard = query.FindText("wildcard"),
                    .m_floorcard = query.FindText("floorcard"),
                    .m_cards = query.Texts("card")});
}

void ZarboCardsSeenListenerTask::ReadPush(Reader query) {
  using enum records::ShowSideShowState;
  // The side show is tested first, so a push with both `sideshow` and `show` offers
  // SIDESHOW_BUTTON; one with neither offers NO_BUTTON.
  const records::ShowSideShowState offered = query.Child("sideshow") ? SIDESHOW_BUTTON
                                             : query.Child("show")   ? SHOW_BUTTON
                                                                     : NO_BUTTON;
  OnReceived.Raise(TableId(), query.FindText("player"), query.Texts("card"), query.Int("chaalmin"),
                   query.Int("chaalinc"), query.Int("chaalmax"), offered);
}

}  // namespace requests
