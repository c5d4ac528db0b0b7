// Community levels and favourites. A level's rating is the number of players whose favourite it is.
#pragma once

#include <string>

#include "local_server/request.h"

namespace local_server {

Routes LevelRoutes();

// Gives the new level's id.
std::string Publish(Game& game, AccountId creator, const LevelData& level);
void AddFavourite(Game& game, AccountId account, const std::string& puzzle_id);

// Refuses an id that names no level. A level of the game's own ("W-0P-12", or an editors' choice)
// is entered among the stored ones when it is first asked for.
void RequireLevel(Game& game, const std::string& puzzle_id);
std::string EditorsChoiceId(int place);

void PutBoard(xmpp::XmlElement& puzzle, const LevelData& level);
// Appends a "puzzle" element for a stored level, as `viewer` sees it, and gives it.
xmpp::XmlElement& PutLevel(Game& game, xmpp::XmlElement& list, const std::string& puzzle_id,
                           AccountId viewer);

}  // namespace local_server
