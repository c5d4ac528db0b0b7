/*
 * Runs the open table on screen. Messages from the table hub become steps in a queue, and a frame
 * takes at most one from the front, once its time has come, and hands it to the table UI.
 * setVonskDemoGame takes over a model, for a first table as for a resync: it empties the queue,
 * copies the model's values and has the seats bound again. The queue exists from OnStart on, and
 * the UI and the subscriptions from the first table on. Leaving goes through the hub, after which
 * ClearTable empties what the table had filled.
 */
#include "cardtable/view_controller.h"
#include "engine/scene/find.h"

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/service.h"
#include "cardtable/back_menu_controller.h"
#include "cardtable/dialog_manager.h"
#include "cardtable/loading_panel.h"
#include "cardtable/notification_manager.h"
#include "cardtable/seat_view.h"
#include "cardtable/table_3d.h"
#include "cardtable/table_resources.h"
#include "cardtable/table_ui.h"
#include "cardtable/table_util.h"
#include "engine/render/drawable.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "hub/main_app.h"
#include "platform/preferences.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/main_application.h"
#include "shell/services/puzzle_state.h"
#include "state/util/const.h"
#include "state/util/time_parser.h"
#include "state/util/util.h"

namespace cardtable {
namespace {

using Event = VonskGameAnimationEvent;
using state::Const;
using state::TimeParser;

constexpr auto kPotStep = std::chrono::milliseconds(20);
constexpr std::int64_t kPotShare = 8;  // Each step closes this part of the gap.
// At 20 milliseconds a step, the count ends after about two seconds, however large the gap is.
constexpr int kPotSteps = 100;
constexpr float kBootHold = 1;  // Seconds.
constexpr std::int64_t kMillisecondsPerSecond = 1000;

// In milliseconds, as the sums with kMillisecondsPerSecond need it.
std::int64_t Now() { return TimeParser::getCurrentTime(); }

// Looked up on each use rather than kept, so each caller has to test for null.
DialogManager* Dialogs() {
  const engine::Node* node = engine::FindByName(Const::GO_DIALOGS);
  return node ? node->Find<DialogManager>() : nullptr;
}

NotificationManager* Notifications() {
  const engine::Node* node = engine::FindByName(Const::GO_NOTIFICATION);
  return node ? node->Find<NotificationManager>() : nullptr;
}

}  // namespace

VonskGameViewController::VonskGameViewController() = default;
VonskGameViewController::~VonskGameViewController() = default;

void VonskGameViewController::OnCreate() {
  if (engine::Node* root = engine::FindByName(Const::GO_NGUI_ROOT); root && prefabeMenuButtons) {
    engine::Node& buttons = root->Instantiate(prefabeMenuButtons);
    buttons.SetScale(1);
    buttons.name = Const::GO_MENU_BUTTONS;
    // Under the notices and dialogs, which cover it.
    buttons.SetSiblingIndex(0);
    menuButtons = buttons;
  }
  // Kept out of sight: no winner is shown at this table.
  for (auto [made, source] : {std::pair{&otherWinningPFX, &prefabeOtherWinningPFX},
                              std::pair{&myWinningPFX, &prefabeMyWinningPFX}}) {
    if (!*source) continue;
    *made = node().Instantiate(*source);
    (*made)->SetActive(false);
  }
  destroy = false;
  showPage_ = SHOW_PAGE::NONE;
  Instance = this;
  provided_.emplace(*this);
}

void VonskGameViewController::OnStart() {
  const TableResources* resources = TableResources::Find();
  if (resources) playerChipsNameMat = resources->Material("MatFont");
  CARD_TEXTURE = resources ? resources->Texture("Card_Texture") : nullptr;
  defaultCardMat = resources ? resources->Material("Custom/CardCliping") : render::Material{};
  defaultCardMat.texture = CARD_TEXTURE;
  StartRoutine(LoadGiftImages());
  // From here on steps can be queued. Before this, setVonskGame only notes the model, and
  // updateUIOnNetworkEvent drops its step.
  m_animationArray.emplace();
  // The overlay that covered the change of scene goes, with a table or without one.
  StartRoutine(HideSceneLoading());

  game_ = TableModel();
  // A refused table has already been left when Refuses returns, and the scene then stays up
  // without one.
  if (game_ && !Refuses(game_)) BeginTable();
}

// The rest of the first frame, which needs a table.
void VonskGameViewController::BeginTable() {
  m_tableState = VonskGameTableState::TS_TABLE_CREATED;
  m_nextItemProcessTime = Now();
  // Runs before gameUi_ exists, so it only copies the model. The UI's constructor then reads
  // m_moneyInPot for the pot, which must be set by that time.
  setVonskDemoGame(game_);
  // Queued after setVonskDemoGame, which would otherwise clear this step away with the rest.
  updateUIOnNetworkEvent(TableStep(Event::ANIMATE_TABLE_INFO_DIALOG, {}));
  // A page asked for earlier is queued again, because its step went when the queue was emptied.
  if (showPage_ != SHOW_PAGE::NONE) OnLoggedout(showPage_);
  gameUi_ = std::make_unique<VonskGameUi>(*this);
  // OnEnable subscribes only once this is set, so an earlier enabling leaves the first
  // subscription to the call below.
  started_ = true;
  Subscribe();
  const auto& user = hub::Hub().CurrentUser();
  constexpr int kNewcomerLevel = 2;
  if (user && user->Level() <= kNewcomerLevel) {
    if (DialogManager* dialogs = Dialogs()) dialogs->showTableInfoDialog();
  }
}

engine::Routine VonskGameViewController::LoadGiftImages() { co_await engine::NextFrame(); }

engine::Routine VonskGameViewController::HideSceneLoading() {
  co_await engine::Wait(Const::POINT_FIVE_SECOND);
  state::Util::HideSceneLoadingDialog();
}

void VonskGameViewController::setVonskGame(std::shared_ptr<VonskDemoGame> model) {
  game_ = model;
  // A table shown while the scene is up replaces the one on screen at once.
  if (!model || !m_animationArray) return;
  // The lobby covers the change to the table, which here is no change of scene.
  StartRoutine(HideSceneLoading());
  if (Refuses(model)) return;
  // Once started, the UI and the subscriptions serve the next table too, and only the model
  // changes. The first table of a scene that opened without one needs all of BeginTable.
  if (started_) return setVonskDemoGame(model);
  BeginTable();
}

void VonskGameViewController::OnEnable() {
  if (started_) Subscribe();
}

void VonskGameViewController::Subscribe() {
  // Dropping the old subscriptions first lets this run again, as from OnEnable, without handling a
  // message twice.
  subscriptions_.Clear();
  if (!game_) return;
  hub::AppDelegate& table = TableHub();
  subscriptions_ += table.OnUpdateUIOnNetworkEvent.Subscribe([this](const TableStep& step) {
    if (!m_animationArray) return base::LogWarning("m_animationArray is null");
    m_animationArray->push_back(step);
  });
  // These steps go ahead of those already waiting. Of two that arrive in a row, the later one
  // plays first.
  subscriptions_ += table.OnFastUpdateUIOnNetworkEvent.Subscribe([this](const TableStep& step) {
    if (!m_animationArray) return base::LogWarning("m_animationArray is null");
    m_animationArray->push_front(step);
  });
  // Takes the model that is open when the message arrives, which need not be the one that was open
  // when this was subscribed.
  subscriptions_ += table.OnSyncVonskGameTable.Subscribe(
      [this](const std::string& text) { syncGame(TableModel(), text); });
  subscriptions_ += table.OnHideGameTable.Subscribe([this](const std::string&) {
    onBackToLobbyPressed();
    // The model goes once this returns; the seats it filled go now.
    Invoke("ClearTable", 0s, [this] {
      // Asked again when the delayed call runs, since another table may have opened by then and
      // must not be cleared.
      if (!TableModel()) ClearTable();
    });
  });
  subscriptions_ +=
      table.OnChatMessageReceived.Subscribe([](const records::Jid&, const std::string&,
                                               records::MessageReceivedType, bool, bool* consumed) {
        // Reports the chat message as not taken here; the pointer may be null.
        if (consumed) *consumed = false;
      });
  hub::MainApp& app = hub::Hub();
  subscriptions_ += app.OnShowLoginActivity.Subscribe([this] {
    base::LogInfo("onShowLoginActivity ");
    StoreLoadPanel(Const::PANEL_LOGIN);
  });
  subscriptions_ += app.OnShowMainActivity.Subscribe([this] {
    base::LogInfo("onShowMainActivity");
    StoreLoadPanel(Const::PANEL_MAIN);
  });
  subscriptions_ += app.OnActiveTableRetrieveSuccess.Subscribe(
      [this](const std::optional<records::Jid>& table_jid) {
        // With a table to return to, the waiting dialog is left as it is, and setVonskDemoGame
        // hides it when the table is back.
        if (table_jid) return hub::Hub().RejoinTable(*table_jid, true);
        base::LogInfo("loadMainPanel");
        StoreLoadPanel(Const::PANEL_MAIN);
        hideWaitingDialog();
      });
  subscriptions_ += app.OnActiveTableRetrieveError.Subscribe([this](const std::string&) {
    base::LogInfo("loadMainPanel");
    StoreLoadPanel(Const::PANEL_MAIN);
    hideWaitingDialog();
  });
  subscriptions_ += app.OnRejoinTableError.Subscribe([this](const std::string&) {
    base::LogInfo("loadMainPanel");
    StoreLoadPanel(Const::PANEL_MAIN);
  });
}

void VonskGameViewController::OnDisable() { subscriptions_.Clear(); }

void VonskGameViewController::OnDestroy() {
  // An overlay put up for this table would otherwise stay over the next scene.
  state::Util::HideSceneLoadingDialog();
  // The subscriptions end before the UI goes, so that no message from the hub arrives at a
  // half-dismantled controller.
  subscriptions_.Clear();
  gameUi_.reset();
  provided_.reset();
  // Another controller may have put itself here by now, and its entry has to stay.
  if (Instance.get() == this) Instance = nullptr;
}

void VonskGameViewController::OnPause(bool paused) {
  // Back from a pause, the table is copied from the model as a whole, and steps still queued from
  // before are dropped on the way.
  if (!paused && game_) syncGame(game_, "");
}

void VonskGameViewController::StoreLoadPanel(int panel) const {
  base::Use<platform::Preferences>().SetInt(Const::LOAD_PANEL, panel);
}

void VonskGameViewController::setVonskDemoGame(const TableModelPtr& model) {
  // Without a login or a model nothing changes at all: the old table, the queue and a waiting
  // dialog stay as they are.
  if (!hub::Hub().IsLoggedIn() || !model) return;
  game_ = model;
  {
    // Steps still waiting tell of changes from before this copy, and would be played on top of the
    // newer state.
    const std::lock_guard hold(lock_);
    if (m_animationArray) m_animationArray->clear();
  }
  // A table opened again under the same id is another table: what was chosen at the old one goes.
  if (model->Life() != tableLife_) ForgetTableChoices();
  tableLife_ = model->Life();
  m_tableId = model->getTableId();
  m_myIndex = model->getMyIndex();
  m_maxPlayers = model->getMaxPlayers();
  setTableState(model->getGameState());
  TableType = model->TableType();
  m_moneyInPot = model->getMoneyInPot();
  TableTimeout = model->TableTimeout();
  if (!playerTurnInfo) playerTurnInfo = std::make_shared<records::VonskGamePlayerTurnStruct>();
  m_resultTimeoutTime = model->getResultTimeoutTime();
  // The whole turn: what a turn update copies, and the player with the chips too.
  const records::VonskGamePlayerTurnStruct& turn = model->getCurrentPlayerTurnInfo();
  setTurnInfo(turn);
  playerTurnInfo->m_player = turn.m_player;
  playerTurnInfo->m_chipsInfo = turn.m_chipsInfo;
  playerTurnInfo->m_chipsState = turn.m_chipsState;
  // Comes after the copies, because binding the seats reads the pot from this controller. Within
  // BeginTable there is no UI yet, and its constructor shows the pot instead.
  if (gameUi_) gameUi_->setVonskGameViewController(*this);
  // Its steps must go in after the queue was emptied above. With a UI in place, they also wait out
  // the half second that it has just set.
  checkTableState();
  // The table is back, so the countdown must end; if it ran out, it would store the loading panel.
  waiting_.Stop();
  hideWaitingDialog();
}

void VonskGameViewController::syncGame(const TableModelPtr& model, const std::string& text) {
  if (!text.empty()) TableHub().showMessageNotification(text);
  setVonskDemoGame(model);
}

void VonskGameViewController::setTableState(hub::VonskGameState state) {
  using enum hub::VonskGameState;
  using View = VonskGameTableState;
  // The model's other states leave the view's as it is.
  static constexpr std::pair<hub::VonskGameState, View> kViews[] = {
      {GAMESTATE_TABLECREATED, View::TS_TABLE_CREATED},
      {GAMESTATE_DEALING_CARDS, View::TS_GAME_STARTED},
      {GAMESTATE_TURN, View::TS_MY_TURN},
      {GAMESTATE_OTHER_PLAYER_TURN, View::TS_OTHER_PLAYER_TURN},
      {GAMESTATE_GAME_RESULT, View::TS_RESULTS},
      {GAMESTATE_GAME_RESET, View::TS_GAME_RESET}};
  for (const auto& [model, view] : kViews) {
    if (model == state) m_tableState = view;
  }
}

void VonskGameViewController::checkTableState() {
  // Compares by the order of the enumerators, so moving or inserting a state changes which tables
  // get these steps.
  if (m_tableState <= VonskGameTableState::TS_GAME_RESET) return;
  updateUIOnNetworkEvent(TableStep(Event::SHOW_PLAYERS_CARDS_WITHOUT_ANIMATION, {}));
  // The step carries a copy, so a later turn does not alter one that already waits. An empty
  // payload makes Play pass over the step.
  updateUIOnNetworkEvent(TableStep(Event::ANIMATE_PLAYER_TURN,
                                   playerTurnInfo ? std::any(*playerTurnInfo) : std::any()));
  updateUIOnNetworkEvent(TableStep(Event::ANIMATE_SIDESHOW_RECEIVED,
                                   showSideShowInfo ? std::any(*showSideShowInfo) : std::any()));
}

void VonskGameViewController::updateUIOnNetworkEvent(TableStep step) {
  const std::lock_guard hold(lock_);
  if (m_animationArray) m_animationArray->push_back(std::move(step));
}

void VonskGameViewController::fastUpdateUIOnNetworkEvent(TableStep step) {
  const std::lock_guard hold(lock_);
  if (m_animationArray) m_animationArray->push_front(std::move(step));
}

void VonskGameViewController::OnUpdate() {
  // The player's dismissal holds until the login is back; after that, a new loss of the network
  // may show the dialog again.
  if (waitingDismissed_ && hub::Hub().IsLoggedIn()) waitingDismissed_ = false;
  if (engine::Input().TakeBackKey()) backButtonFunctionality();
  // At most one step goes in a frame, and a hold set by one step delays those behind it. A hold of
  // one second set at 10,000 ms lets the next step go in the first frame after 11,000 ms.
  if (m_nextItemProcessTime < Now()) applyAnimatedMoves();
}

// True means that a step was taken off the queue, even if it had nothing to show.
bool VonskGameViewController::applyAnimatedMoves() {
  if (!m_animationArray) {
    if (NotificationManager* notices = Notifications()) {
      notices->showErrorNotification("The animation moves array is null");
    }
    return false;
  }
  if (m_animationArray->empty()) return false;
  // Off the queue before it plays: a step that fails must not come round again, and a handler
  // that changes the queue must not make another step go in its place.
  const TableStep step = std::move(m_animationArray->front());
  m_animationArray->pop_front();
  Play(step);
  return true;
}

// Runs `show` with the step's payload when it carries a T; a step without one is skipped.
template <class T, class Show>
void With(const TableStep& step, Show show) {
  // The type has to be exactly the one that the sender put in; a payload of another type counts as
  // none.
  if (const T* payload = PayloadOf<T>(step)) show(*payload);
}

void VonskGameViewController::Play(const TableStep& step) {
  // The step is off the queue by now, so without a UI it is gone for good.
  if (!gameUi_) return;
  VonskGameUi& ui = *gameUi_;
  using records::VonskGamePlayerTurnStruct;
  using records::VonskGameResultStruct;
  switch (step.m_event) {
    case Event::ANIMATE_BOOT_INFO_RECEIVED:
      return With<records::BootInfo>(step, [&](const records::BootInfo& boot) {
        base::LogInfo("Boot info received: table {}, dealer {}, boot {}",
                      boot.tableId_.value_or(""), boot.dealerIndex_.value_or(""),
                      boot.bootValue_.value_or(""));
        // A boot that is missing or no number keeps the last known value, from which Stakes finds
        // the table's level.
        m_bootValue = base::ParseInt(boot.bootValue_.value_or("")).value_or(m_bootValue);
        ui.animateBootInfoReceived(boot);
      });
    case Event::ANIMATE_PLAYER_AVATAR_UPDATED:
      return With<records::PlayerAvatarData>(step, [&](const auto& avatar) {
        ui.getVonskGameTable().updatePlayerAvtarImages(avatar);
      });
    case Event::ANIMATE_TABLE_UPDATE_RECEIVED:
      return With<records::SeatInfoStruct>(
          step, [&](const auto& seat) { ui.animateTableUpdateReceived(seat); });
    case Event::ANIMATE_PLAYER_TURN_RECEIVED:
      return With<VonskGamePlayerTurnStruct>(
          step, [&](const auto& turn) { ui.onPlayerTurnUpdateRecieved(turn); });
    case Event::ANIMATE_PLAYER_TURN:
      return With<VonskGamePlayerTurnStruct>(step,
                                             [&](const auto& turn) { ui.animatePlayerTurn(turn); });
    case Event::ANIMATE_PLAYER_TURN_UPDATE_RECEIVED:
      return With<VonskGamePlayerTurnStruct>(
          step, [&](const auto& turn) { ui.animatePlayerTurnUpdateReceived(turn); });
    case Event::ANIMATE_TABLE_STANDUP:
      return base::LogInfo("table standup ???????????????");
    case Event::ANIMATE_TABLE_LEAVE_RECEIVED:
      return With<std::string>(step,
                               [&](const auto& player) { ui.animateTableLeaveReceived(player); });
    case Event::ANIMATE_WINNER_COMES:
      return With<VonskGameResultStruct>(
          step, [&](const auto& result) { ui.animateWinnerComes(result); });
    case Event::ANIMATE_CLEAR_FOR_NEXT_ROUND:
      return With<VonskGameResultStruct>(
          step, [&](const auto& result) { ui.animateClearForNextRound(result); });
    case Event::ANIMATE_WINNER_RECEIVED:
      return With<records::VonskGamePlayerStruct>(
          step, [&](const auto& winner) { ui.animateWinnerReceived(winner); });
    case Event::ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED:
      // The amount comes either as a bare text or within a list. The call whose type does not
      // match does nothing, so the chips change once at most.
      With<std::string>(step, [&](const auto& money) { ui.animatePlayerMoneyUpdate(money); });
      // Table, player and money, as the table hub passes the push on.
      return With<std::vector<std::string>>(step, [&](const auto& update) {
        constexpr std::size_t kMoney = 2;
        // The amount is the third entry, so a list with two entries or fewer is passed over.
        if (update.size() > kMoney) ui.animatePlayerMoneyUpdate(update[kMoney]);
      });
    case Event::ANIMATE_CHOOSE_VARIATION_RECEIVED:
      return With<records::ChooseVariationStruct>(
          step, [&](const auto& choice) { ui.showVariationMenu(choice); });
    case Event::ANIMATE_SELECTED_VARIATION_RECEIVED:
      return With<records::SelectedVariation>(
          step, [&](const auto& chosen) { ui.hideVariationMenu(chosen); });
    // Steps without a case, such as the table info and the logged-out ones, leave the queue and
    // show nothing.
    default:
      return;
  }
}

void VonskGameViewController::setNextTime(float seconds) {
  // Counted from now, so a second call replaces the earlier hold instead of adding to it: 0.5
  // gives 500 milliseconds from this moment.
  m_nextItemProcessTime = Now() + static_cast<std::int64_t>(seconds * kMillisecondsPerSecond);
  if (Now() + kLongestStepDelay < m_nextItemProcessTime) {
    throw std::invalid_argument("duration is greater than 5 seconds");
  }
}

// An int converts equally well to both overloads and is therefore ambiguous; callers have to pass
// a float or a std::int64_t.
void VonskGameViewController::setNextTime(std::int64_t seconds) {
  m_nextItemProcessTime = Now() + seconds * kMillisecondsPerSecond;
  if (Now() + kLongestStepDelay < m_nextItemProcessTime) {
    throw std::invalid_argument("duration is greater than 5 seconds");
  }
}

void VonskGameViewController::animatePotCounter(std::int64_t chips) {
  targetChipsValue = chips;
  // A count that is already running reads targetChipsValue anew at each step, so it heads for the
  // new amount without a second routine.
  if (!isPotAnimating) StartRoutine(IncreasePotValue());
}

engine::Routine VonskGameViewController::IncreasePotValue() {
  isPotAnimating = true;
  // Found anew after each wait: the pot's text may have gone meanwhile.
  const auto show = [this](std::int64_t chips) {
    auto* pot = potValueTextDisplay ? potValueTextDisplay->Find<render::Text3D>() : nullptr;
    if (pot) pot->text = TableHub().getChipsInFormat(chips);
  };
  // The gap, in sums that hold at the ends of the range a server may send.
  const auto gap = [this] { return base::SaturatingSub64(targetChipsValue, currentChipsValue); };
  for (int step = 0;;) {
    // An eighth of the gap at a time makes the count fast at first and slower near the end: from 0
    // towards 800 it shows 100, then 187, then 263.
    currentChipsValue += gap() / kPotShare;
    co_await engine::Wait(kPotStep);
    show(currentChipsValue);
    // Below a gap of 8 the division gives 0 and the count would stand still. A target under the
    // current value makes the gap negative, which ends the loop after one step too.
    if (gap() < kPotShare || ++step >= kPotSteps) break;
  }
  // The loop stops short of the target, so the exact amount is written at the end.
  show(targetChipsValue);
  isPotAnimating = false;
}

void VonskGameViewController::showMessageNotification(const std::string& text) {
  TableHub().showMessageNotification(text);
}

TablePlayer VonskGameViewController::getVonskGamePlayerForId(const std::string& jid) const {
  return gameUi_ ? gameUi_->getVonskGameTable().getPlayerForPlayerId(jid) : nullptr;
}

TableStakes VonskGameViewController::Stakes() const {
  TableStakes stakes;
  // No boot is known until the table's boot info has played, and all four texts then stay empty.
  if (m_bootValue <= 0) return stakes;
  // Stands by itself when no level has this boot or the lookup throws; the other three texts are
  // then empty.
  stakes.boot = TableHub().getChipsInFormat(m_bootValue);
  try {
    // The level of the same boot, which therefore reads as the same amount.
    if (const auto level = TableHub().getVonskGameLevelInfoFromBootAmount(m_bootValue)) {
      stakes = StakesOf(*level);
    }
  } catch (const std::exception& error) {
    base::LogWarning("The table levels hold a boot that is no number: {}", error.what());
  }
  return stakes;
}

TablePlayer VonskGameViewController::MySeatPlayer() const {
  return gameUi_ ? gameUi_->getVonskGameTable().getMyPlayer() : nullptr;
}

void VonskGameViewController::playerInformation(const TablePlayer& player) {
  if (!player || !player->contact || !player->contact->FriendJid()) return;
  TableHub().signalGetPlayerInfo(m_tableId, player->contact->FriendJid()->Str());
}

int VonskGameViewController::getMyChaalValue() const {
  // A zero of my own gives way to the turn's m_minChaal; with no turn known, the zero itself comes
  // back.
  if (m_myChaalValue != 0 || !playerTurnInfo) return m_myChaalValue;
  return playerTurnInfo->m_minChaal;
}

void VonskGameViewController::setShowSideShowInfo(const records::ShowSideShowInfo& info) {
  if (!showSideShowInfo) return;
  showSideShowInfo->toPlayer = info.toPlayer;
  showSideShowInfo->fromPlayer = info.fromPlayer;
}

void VonskGameViewController::clearShowSideShowInfo() {
  if (!showSideShowInfo) return;
  showSideShowInfo->toPlayer = "";
  showSideShowInfo->fromPlayer = "";
}

std::int64_t VonskGameViewController::getTimeoutStartTime() const {
  return playerTurnInfo ? playerTurnInfo->m_timeoutStartTime : 0;
}

std::int64_t VonskGameViewController::getTimeoutEndTime() const {
  return playerTurnInfo ? playerTurnInfo->m_timeoutEndTime : 0;
}

// Gives -1 without turn info, and 0 when its index is missing or no number. Seats count from 1, so
// neither is mistaken for a seat.
int VonskGameViewController::getAnimatingPlayerKey() const {
  if (!playerTurnInfo) return -1;
  return base::ParseInt(playerTurnInfo->m_index.value_or("")).value_or(0);
}

// Copies field by field and leaves m_player, m_chipsInfo and m_chipsState as they were;
// setVonskDemoGame adds those three when it takes over a whole turn. The struct is filled in
// place, so whoever shares the pointer sees the new turn.
void VonskGameViewController::setTurnInfo(const records::VonskGamePlayerTurnStruct& turn) {
  if (!playerTurnInfo) playerTurnInfo = std::make_shared<records::VonskGamePlayerTurnStruct>();
  playerTurnInfo->m_tableId = turn.m_tableId;
  playerTurnInfo->m_index = turn.m_index;
  playerTurnInfo->m_incChaal = turn.m_incChaal;
  playerTurnInfo->m_minChaal = turn.m_minChaal;
  playerTurnInfo->m_maxChaal = turn.m_maxChaal;
  playerTurnInfo->m_dealerMoney = turn.m_dealerMoney;
  playerTurnInfo->m_showSideShowState = turn.m_showSideShowState;
  playerTurnInfo->m_timeoutStartTime = turn.m_timeoutStartTime;
  playerTurnInfo->m_timeoutEndTime = turn.m_timeoutEndTime;
  playerTurnInfo->m_previousPlayer = turn.m_previousPlayer;
}

void VonskGameViewController::closeInfoDialog() {
  if (DialogManager* dialogs = Dialogs()) dialogs->closeTableInfoDialog();
}

void VonskGameViewController::OnLoggedout(SHOW_PAGE page) {
  showPage_ = page;
  updateUIOnNetworkEvent(TableStep(Event::ANIMATE_LOGGEDOUT, {}));
}

void VonskGameViewController::backButtonFunctionality() {
  // The game's own panels, which a message or a link may open over the table, close first.
  if (auto* canvas = shell::CommonCanvasManager::Find();
      canvas && !canvas->commonPanelStack.Empty()) {
    canvas->CloseTopPanel();
    return;
  }
  // So does the lobby's, over the lobby.
  if (auto* app = shell::MainApplication::mApp.get(); app && app->isCreatePvtTableShown()) {
    return app->hideCreatePvtTable();
  }
  DialogManager* dialogs = Dialogs();
  if (dialogs && dialogs->isAnyDialogOpen()) return dialogs->onBackPressed(false);
  // With no table left, the key leads out of the scene, back to the game's world map.
  if (!TableModel()) {
    shell::PuzzleState().SetLastMenuState(records::MenuState::SelectWorld);
    engine::Scenes().Load(shell::StringLiterals::MENU_SCENE);
    return;
  }
  if (!gameUi_ || !gameUi_->getVonskGameTable().getMyPlayer()) {
    // Leaving hides the table too, which leaves it through onBackToLobbyPressed.
    return TableHub().hideVonskGameTable("");
  }
  if (dialogs && !dialogs->isBackMenuOpen && backMenu) {
    if (auto* menu = backMenu->Find<BackMenuController>()) menu->showBackMenu(backMenu);
  }
  if (dialogs && dialogs->unreadMessageDialog && dialogs->unreadMessageDialog->Active()) {
    dialogs->unreadMessageDialog->SetActive(false);
  }
}

void VonskGameViewController::onBackToLobbyPressed() {
  // Goes by the hub's open table and not by game_, which may be out of date; with none open, only
  // the panel is stored.
  if (const TableModelPtr model = TableModel()) TableHub().leaveTable(model->getTableId());
  // ShowLobby reads this later and brings the lobby up only for this value.
  StoreLoadPanel(Const::PANEL_MAIN);
}

// Empties the table but keeps the UI, so that setVonskGame can show the next table in the same
// scene.
void VonskGameViewController::ClearTable() {
  game_ = nullptr;
  m_tableId.clear();
  tableLife_ = 0;
  ForgetTableChoices();
  m_maxPlayers = 0;
  m_myIndex = 0;
  m_moneyInPot = 0;
  {
    const std::lock_guard hold(lock_);
    if (m_animationArray) m_animationArray->clear();
  }
  if (!gameUi_) return;
  VonskGame3DTable& table = gameUi_->getVonskGameTable();
  for (auto& [index, seat] : table.zarbo3dPlayers) {
    // The seats stay in the map and only lose their players; a seat whose view has gone is passed
    // over.
    if (seat) seat->setPlayer(nullptr);
  }
  table.reAwake();
  table.hidePotMoneyChips();
  // What was open at the table goes with it: under the lobby, the back key would find it still.
  waiting_.Stop();
  hideWaitingDialog();
  if (DialogManager* dialogs = Dialogs()) dialogs->CloseAll();
  // Comes last, so that the lobby appears over a table that is already empty.
  ShowLobby();
}

// True means that the table has been left and the caller must not go on with the model. Five seats
// are accepted, six are refused.
bool VonskGameViewController::Refuses(const TableModelPtr& model) {
  if (model->getMaxPlayers() <= VonskGame3DTable::kSeats) return false;
  base::LogWarning("Table {} has {} seats, more than the {} that this table shows: it is left",
                   model->getTableId(), model->getMaxPlayers(), VonskGame3DTable::kSeats);
  // Once the controller listens, hiding the table leaves it and clears what was on screen.
  if (started_) {
    TableHub().hideVonskGameTable("");
    return true;
  }
  // Nothing listens for the hiding yet, so the work of that handler is done here. Leaving comes
  // first, because it needs the id of the open model, which goes with the hiding.
  onBackToLobbyPressed();
  TableHub().hideVonskGameTable("");
  game_ = nullptr;
  ShowLobby();
  return true;
}

void VonskGameViewController::ShowLobby() {
  // Back to the lobby, as the preference says.
  const int panel = base::Use<platform::Preferences>().GetInt(Const::LOAD_PANEL, Const::PANEL_NONE);
  if (panel != Const::PANEL_MAIN) return;
  // FindNamed reaches hidden objects too, which matters for a lobby that is hidden while a table
  // is shown.
  if (engine::Node* lobby = Util::FindNamed(LoadingPanel::kName)) lobby->SetActive(true);
}

void VonskGameViewController::ForgetTableChoices() {
  // With 0, Stakes tells nothing until the next table's boot info arrives, rather than the old
  // table's amounts.
  m_bootValue = 0;
  m_standupNextRound = false;
  auto* menu = backMenu ? backMenu->Find<BackMenuController>() : nullptr;
  // An open menu is drawn again, as it may still show the choice that was just reset.
  if (menu && menu->isOpen) menu->ShowChoices();
}

// Starts one wait for each loss of the network: not while the dialog is up, and not after a
// dismissal until OnUpdate sees the login back.
void VonskGameViewController::HandleLoggedOut() {
  // No seat is kept at a table that has gone: the lobby waits for the network by itself.
  if (isWaitingDialogEnable || waitingDismissed_ || !TableModel()) return;
  // The timeout is in milliseconds and is cut to whole seconds, so 30,500 waits 30 seconds.
  // Anything below 1 counts as no timeout.
  const std::int64_t seconds =
      TableTimeout < 1 ? kWaitingWithoutTimeout : TableTimeout / kMillisecondsPerSecond;
  // Kept in waiting_, so that a returning table or the player's dismissal can stop the countdown.
  Restart(waiting_, ShowWaitingDialog(seconds));
}

engine::Routine VonskGameViewController::ShowWaitingDialog(std::int64_t seconds) {
  if (DialogManager* dialogs = Dialogs()) dialogs->showWaitingNetworkDialog();
  // Set before the wait, so that HandleLoggedOut does not begin a second one meanwhile.
  isWaitingDialogEnable = true;
  if (gameUi_) gameUi_->getVonskGameTable().stopTurnTimers();
  co_await engine::Wait(std::chrono::seconds(seconds));
  base::LogInfo("ShowWaitingDialog  after yield ");
  base::LogInfo("loadLoadingPanel");
  // Reached only when nothing stopped the routine, that is, when the table did not come back in
  // time.
  StoreLoadPanel(Const::PANEL_LOADING);
  hideWaitingDialog();
}

void VonskGameViewController::StopWaitingForNetwork() {
  // Keeps HandleLoggedOut from bringing the dialog straight back while the network is still away.
  waitingDismissed_ = true;
  waiting_.Stop();
  hideWaitingDialog();
}

void VonskGameViewController::hideWaitingDialog() {
  if (DialogManager* dialogs = Dialogs()) dialogs->hideWaitingNetworkDialog();
  // Cleared even when there is no dialog manager, or HandleLoggedOut would refuse each later wait.
  isWaitingDialogEnable = false;
}

}  // namespace cardtable
