// The card-table scene's controller. It keeps a copy of the open table's state, plays the model's
// animation steps one a frame once the time set for the next has passed, counts the pot up, owns
// the back key, and shows the waiting dialog after a logout that the player did not ask for.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/service.h"
#include "cardtable/table_model.h"
#include "cardtable/table_stakes.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "hub/ports.h"
#include "records/card_table/dealer.h"
#include "state/util/const.h"

namespace cardtable {

class VonskGameUi;

enum class SHOW_PAGE { NONE = 0, LOGIN_PAGE = 1, MAIN_PAGE = 2 };

enum class VonskGameTableState {
  TS_TABLE_CREATED = 0,
  TS_SEAT_SELECTED = 1,
  TS_WAITING_GAME_START = 2,
  TS_GAME_RESET = 3,
  TS_GAME_STARTED = 4,
  TS_MY_TURN = 5,
  TS_OTHER_PLAYER_TURN = 6,
  TS_RESULTS = 7,
  TS_KILL_TABLE = 8,
};

class VonskGameViewController : public engine::Component, public hub::TableControllerPort {
 public:
  using Turn = std::shared_ptr<records::VonskGamePlayerTurnStruct>;

  static constexpr std::int64_t kLongestStepDelay = 5000;      // Milliseconds.
  static constexpr std::int64_t kWaitingWithoutTimeout = 120;  // Seconds.

  static VonskGameViewController* getInstance() { return Instance.get(); }
  static inline engine::Handle<VonskGameViewController> Instance;
  static inline render::TexturePtr CARD_TEXTURE;

  bool destroy = false;
  SHOW_PAGE showPage_ = SHOW_PAGE::NONE;
  TableModelPtr game_;
  int m_bootValue = 0;
  int m_maxPlayers = 0;
  bool m_noLimitTable = false;
  std::string m_tableId;
  int TableLevel = 0;
  std::string TableType;
  std::int64_t TableTimeout = 0;
  int cardsPerPlayer = 0;
  // Missing until the first frame.
  std::optional<std::deque<TableStep>> m_animationArray;
  std::int64_t m_nextItemProcessTime = 0;
  int m_myChaalValue = 0;
  std::int64_t m_moneyInPot = 0;
  int dealerIndex = 0;
  bool isDealerInfoInProcessing = false;
  std::shared_ptr<records::GameDealerInfo> gameDealerInfo;
  std::deque<std::shared_ptr<records::GameDealerInfo>> dealerInfoQueue;
  std::shared_ptr<records::ShowSideShowInfo> showSideShowInfo;
  VonskGameTableState m_tableState = VonskGameTableState::TS_TABLE_CREATED;
  Turn playerTurnInfo;
  bool m_standupNextRound = false;
  std::int64_t m_resultTimeoutTime = 0;
  int m_myIndex = 0;
  engine::Handle<engine::Node> Card;
  std::shared_ptr<records::ShowSideShowInfo> sideInfo;
  render::Material defaultCardMat;
  render::Material playerChipsNameMat;
  render::TexturePtr GIFT_TEXTURE, GIFT_DEFAULT_TEXTURE;
  engine::Handle<engine::Node> backMenu;
  // Templates that the controller makes into instances as it is created.
  engine::Template prefabeMenuButtons, prefabeOtherWinningPFX, prefabeMyWinningPFX;
  engine::Handle<engine::Node> menuButtons, otherWinningPFX, myWinningPFX;
  engine::Handle<engine::Node> PlaneBg;
  engine::Handle<engine::Node> potValueTextDisplay;
  bool isWaitingDialogEnable = false;
  // The player closed the waiting dialog: the tries at logging in again that fail in the same
  // outage do not bring it back. The next login ends the outage.
  bool waitingDismissed_ = false;
  std::int64_t currentChipsValue = 0;
  bool isPotAnimating = false;
  std::int64_t targetChipsValue = 0;

  VonskGameViewController();
  ~VonskGameViewController() override;

  VonskGameUi* gameUi() const { return gameUi_.get(); }
  bool IsDestroying() const { return destroy; }
  // From the boot of the last round, and the table level of that boot.
  TableStakes Stakes() const;

  // Takes over a table that is shown while the scene is up.
  void setVonskGame(std::shared_ptr<VonskDemoGame> model) override;
  void setVonskDemoGame(const TableModelPtr& model);
  void syncGame(const TableModelPtr& model, const std::string& text);
  void HandleLoggedOut() override;
  bool IsTournament() const override { return isTournament(); }
  TablePlayer MySeatPlayer() const override;
  void updateUIOnNetworkEvent(TableStep step);
  void fastUpdateUIOnNetworkEvent(TableStep step);
  void setNextTime(float seconds);
  void setNextTime(std::int64_t seconds);
  void animatePotCounter(std::int64_t chips);
  void showMessageNotification(const std::string& text);
  bool isTournament() const { return TableType == state::Const::TABLE_TOURNAMENT; }
  TablePlayer getVonskGamePlayerForId(const std::string& jid) const;
  void playerInformation(const TablePlayer& player);

  int getMyIndex() const { return m_myIndex; }
  void setMyIndex(int index) { m_myIndex = index; }
  std::int64_t getNextTime() const { return m_nextItemProcessTime; }
  void setMyChaalValue(int value) { m_myChaalValue = value; }
  int getMyChaalValue() const;
  std::shared_ptr<records::GameDealerInfo> getGameDealerInfo() const { return gameDealerInfo; }
  std::shared_ptr<records::ShowSideShowInfo> getShowSideShowInfo() const {
    return showSideShowInfo;
  }
  void setShowSideShowInfo(const records::ShowSideShowInfo& info);
  void clearShowSideShowInfo();
  std::int64_t getTimeoutStartTime() const;
  std::int64_t getTimeoutEndTime() const;
  int getAnimatingPlayerKey() const;

  void setSitting() { m_tableState = VonskGameTableState::TS_SEAT_SELECTED; }
  void setMyTurn() { m_tableState = VonskGameTableState::TS_MY_TURN; }
  void setOtherPlayerTurn() { m_tableState = VonskGameTableState::TS_OTHER_PLAYER_TURN; }
  bool isTableJustCreated() const { return Is(VonskGameTableState::TS_TABLE_CREATED); }
  bool isSittingAndWaiting() const { return Is(VonskGameTableState::TS_SEAT_SELECTED); }
  bool isWaitingGameStart() const { return Is(VonskGameTableState::TS_WAITING_GAME_START); }
  bool isMyTurn() const { return Is(VonskGameTableState::TS_MY_TURN); }
  bool isOtherPlayerTurnState() const { return Is(VonskGameTableState::TS_OTHER_PLAYER_TURN); }

  void setTurnInfo(const records::VonskGamePlayerTurnStruct& turn);
  void closeInfoDialog();
  void OnLoggedout(SHOW_PAGE page);
  void onBackToLobbyPressed();
  void hideWaitingDialog();
  // Takes the waiting dialog down before its time is up.
  void StopWaitingForNetwork();

  // Operations that show nothing at this table.
  void mySideShowInfo() {}
  void showGameErrorDialog() {}
  void isShowingChatController() {}
  void updateChatTable() {}
  void showMoneyNotification() {}
  void showGetChipsAlert() {}
  void updateStandUpNextRoundButton() {}
  void seeCardsResultComes() {}
  void showTableStateInfo() {}
  void OnSendPrivateMessage() {}
  void OnSendPrivateMessageCancelled() {}
  void ShowPrivateChatView() {}
  void buyGiftItem() {}
  void updateMyMoney(std::int64_t /*cost*/) override {}
  void LeaderBoardOpenButton() {}
  void OnDestroying() {}
  bool isAnyDialogViewOpened() const { return false; }
  bool handleReceivedMessage() const { return false; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

  void BeginTable();
  // A table with more seats than the scene has is left at once, and the lobby shown: no seat of
  // the table may be without its view.
  bool Refuses(const TableModelPtr& model);
  void ShowLobby();
  // Empties the seats and the pot of a table that has been hidden.
  void ClearTable();
  // The stakes and the player's word to stand up after the round belong to the life of the table
  // they were told at: they go with it, also from a menu that is open.
  void ForgetTableChoices();
  bool Is(VonskGameTableState state) const { return m_tableState == state; }
  void setTableState(hub::VonskGameState state);
  void checkTableState();
  bool applyAnimatedMoves();
  void Play(const TableStep& step);
  void backButtonFunctionality();
  void Subscribe();
  void StoreLoadPanel(int panel) const;
  engine::Routine LoadGiftImages();
  engine::Routine HideSceneLoading();
  engine::Routine IncreasePotValue();
  engine::Routine ShowWaitingDialog(std::int64_t seconds);

  std::unique_ptr<VonskGameUi> gameUi_;
  std::optional<base::Provided<hub::TableControllerPort>> provided_;
  std::recursive_mutex lock_;
  base::Subscriptions subscriptions_;
  engine::RoutineSlot waiting_;
  bool started_ = false;
  // The life of the table on screen (the model's Life), 0 for none.
  std::uint64_t tableLife_ = 0;
};

}  // namespace cardtable
