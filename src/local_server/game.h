// Everything that the server's features work on.
#pragma once

#include <string>
#include <vector>

#include "local_server/data/database.h"
#include "local_server/data/starting_data.h"
#include "local_server/lobby.h"
#include "records/puzzle_info.h"

namespace local_server {

struct Game {
  const StartingData data;
  const std::vector<records::DefaultPuzzleInfo> built_in_levels;
  const std::string domain;
  const bool guests_are_social;
  // Not const like the members above: it stays empty until LocalServer::Parts has its web site,
  // and is filled in before the listener starts.
  std::string web_address;
  Database db;
  Lobby lobby;
};

}  // namespace local_server
