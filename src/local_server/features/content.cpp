/*
 * Answers requests by copying parts of the starting data in `game.data` into the reply. The route
 * table ties each query name to a handler, and the handlers keep nothing between calls. Level
 * lists are sent along with, or can be checked against, a hash of their content. SetPushToken is
 * the exception here: it reads and writes the player's row in the database.
 */
#include "local_server/features/content.h"

#include <fmt/core.h>

#include "base/crypto.h"
#include "base/text.h"
#include "local_server/features/levels.h"

namespace local_server {
namespace {

using xmpp::XmlElement;

// "{web}" is replaced first and the result is then searched for "{domain}", so a web address that
// itself holds "{domain}" is filled in too.
std::string FillIn(const Game& game, const std::string& text) {
  return base::ReplaceAll(base::ReplaceAll(text, "{web}", game.web_address), "{domain}",
                          game.domain);
}

// Each level adds one line, such as "grid|solution|1|12", so a change to a field or to the order
// of the levels changes the hash. The separators keep world 1, level 12 apart from world 11, level
// 2, which would otherwise both read "112".
std::string HashOf(const std::vector<LevelData>& levels) {
  std::string all;
  for (const auto& [grid, solution, world, level] : levels) {
    all += fmt::format("{}|{}|{}|{}\n", grid, solution, world, level);
  }
  return base::Md5Hex(all);
}

void GetSettings(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  for (const auto& [name, value] : game.data.settings) Put(reply, name, FillIn(game, value));
  for (const std::string& app : game.data.share_apps) Put(reply, "sharevia", app);
  Put(reply, "challenge_cost", game.data.challenge_cost);
  Put(reply, "world_unlock_gems_count", game.data.store.world_cost);
}

// "default" leaves the client with its built-in levels.
void GetLevelSetKey(const Request& request) {
  const auto& levels = request.game.data.level_set;
  Put(request.reply, "key", levels.empty() ? "default" : HashOf(levels));
}

void GetLevelSet(const Request& request) {
  for (const LevelData& level : request.game.data.level_set) {
    // Each board gets a "puzzles" element of its own directly under the reply, unlike the editors'
    // choice, which shares one list.
    PutBoard(Put(request.reply, "puzzles"), level);
  }
}

void GetEditorsChoice(const Request& request) {
  const auto& levels = request.game.data.editors_choice;
  request.Echo("ptype");
  Put(request.reply, "puzzlesHash", HashOf(levels));
  XmlElement& list = Put(request.reply, "Puzzles");
  for (int place = 0; const LevelData& level : levels) {
    XmlElement& puzzle = Put(list, "puzzle");
    // Places count from 0, so the first id is "E-0". FindOwnLevel in levels.cpp counts the same
    // list in the same order, and both must stay in step for an id to lead back to the board shown
    // here.
    Put(puzzle, "puzzle_id", EditorsChoiceId(place++));
    PutBoard(puzzle, level);
  }
}

// The client knows each entry as "cost".
void GetAssetBundles(const Request& request) {
  for (const AssetBundle& bundle : request.game.data.asset_bundles) {
    XmlElement& item = Put(request.reply, "cost");
    Put(item, "bundle_name", bundle.name);
    Put(item, "bundle_hash", bundle.hash);
    Put(item, "bundle_url", FillIn(request.game, bundle.url));
    Put(item, "bundle_type", bundle.type);
  }
}

void GetPromotions(const Request& request) {
  for (const Promotion& promotion : request.game.data.promotions) {
    XmlElement& app = Put(request.reply, "app");
    Put(app, "name", promotion.name);
    Put(app, "imageurl", FillIn(request.game, promotion.imageurl));
    Put(app, "applink", FillIn(request.game, promotion.applink));
  }
}

void GetChatPhrases(const Request& request) {
  for (const std::string& text : request.game.data.chat_phrases) Put(request.reply, "pdm", text);
}

// A token that is kept already is not written again, as a server that can keep nothing more
// would refuse it.
void SetPushToken(const Request& request) {
  const std::string token = request.Text("token");
  const auto kept =
      request.db.SelectOne("SELECT push_token FROM accounts WHERE id = ?", {request.player.id});
  if (kept && kept->Text("push_token") == token) return;
  request.db.Run("UPDATE accounts SET push_token = ? WHERE id = ?", {token, request.player.id});
}

// The request needs no work: returning without a Refusal is the whole answer.
void Ping(const Request&) {}

}  // namespace

Routes ContentRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:gamestuff", GetSettings},
      {"tazu:iq:getcurrentlevelsethash", GetLevelSetKey},
      {"tazu:iq:getcurrentlevelset", GetLevelSet},
      {"tazu:iq:geteditorspuzzles", GetEditorsChoice},
      {"tazu:iq:getnewassetbundles", GetAssetBundles},
      {"game:iq:promotions", GetPromotions},
      {"game:iq:pdm", GetChatPhrases},
      {"jabber:iq:devicetoken", SetPushToken},
      {"google:relay", Ping},
  };
  return kRoutes;
}

}  // namespace local_server
