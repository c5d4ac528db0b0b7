// The 3D table: binds the scene's seats to the model's players and finds them again by seat, by
// friend id and by address, and keeps the pot.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "cardtable/table_model.h"
#include "engine/scene/handle.h"

namespace records {
class Friend;
}
namespace render {
class Text3D;
}

namespace cardtable {

class DialogManager;
class VonskGame3DPlayer;
class VonskGameViewController;

class VonskGame3DTable {
 public:
  using Seat = engine::Handle<VonskGame3DPlayer>;

  // The scene has five seats; the controller shows no table with more.
  static constexpr int kSeats = 5;

  std::map<int, Seat> zarbo3dPlayers;
  Seat myPlayer;
  engine::Handle<VonskGameViewController> controller;
  engine::Handle<DialogManager> dialogMgr;

  void awake();
  void reAwake();
  void add3DPlayers() { createSprites(); }
  void createSprites();
  void resetTempSprites();
  float redrawTableSprite();
  void createAndAddPlayerSpriteWithSeatInfo(const records::SeatInfoStruct& seat);
  void removePlayerSpriteAtIndex(int index);
  void init3dPlayer(VonskGame3DPlayer& view, TablePlayer player, int index, int state);
  void init3dPlayer(VonskGame3DPlayer& view, TablePlayer player, int index, int state, bool remove);

  VonskGame3DPlayer* get3DPlayerAtIndex(int index) const;
  TablePlayer getPlayerAtIndex(int index) const;
  TablePlayer getMyPlayer() const;
  TablePlayer getMyPlayerObject() const { return getMyPlayer(); }
  TablePlayer getPlayerForFbId(const std::string& id) const;
  VonskGame3DPlayer* getPlayerSpriteForPlayer(const TablePlayer& player) const;
  VonskGame3DPlayer* getPlayerSpriteForPlayerId(const std::string& jid) const;
  VonskGame3DPlayer* getVonskGame3DPlayer(const std::string& jid) const;
  TablePlayer getPlayerForPlayerId(const std::string& jid) const;
  int getIndexForPlayerId(const std::optional<std::string>& jid) const;
  static bool isItMe(const records::Friend& person);

  void updatePlayermoney(VonskGame3DPlayer& view, std::int64_t won);
  void IncreasePotMoney(std::int64_t chips);
  void updatePotMoneyChips(std::int64_t chips);
  void hidePotMoneyChips();
  void showPotMoney();

  void clearPlayersBeforeNewRound(const records::BootInfo& boot);
  void clearTableForNextRound();
  void clearMyStuffFromGame();
  void updatePlayerAvtarImages(const records::PlayerAvatarData& avatar);
  void moneyUpdateinPlayerSprite(VonskGame3DPlayer& view);
  // The seats' turn timers, which have nothing to stop at this table.
  void stopTurnTimers() const;

  // Nothing to show for these at this table.
  void winnerInfoReceived() {}
  void playerHasPacked() {}
  void stopPlayerWinAnimation() {}
  void setPlayerSprites() {}
  void clearPlayersHandsAndStates() {}
  void Update() {}

 private:
  // Seats 1 to the table's count, and never more than the scene has.
  int SeatCount() const;
  // Puts each seat at the place that its position around the table has.
  void PlaceSeats() const;
  render::Text3D* PotText() const;
};

}  // namespace cardtable
