// The card table's share of the hub: its requests, the results that reach the table hub, the
// invitations to private tables and the stores that the tables sell from.
#include <fmt/format.h>

#include "base/log.h"
#include "base/numbers.h"
#include "hub/main_app_impl.h"
#include "hub/table/vonsk_demo_game.h"
#include "state/app_data.h"
#include "state/util/app_rater.h"
#include "state/util/time_parser.h"

namespace hub {
namespace {

using records::Jid;
using state::AppData;

// Goes out with the requests to rejoin, create, join a public table and join or choose a
// variation. The tournament request carries a version but no platform.
constexpr char kPlatform[] = "android";
// The variation choice is sent as the version that the server once asked for.
constexpr char kVariationVersion[] = "2.58";
// Shown as the sender's name when an invitation cannot be matched to someone in FriendStore.
constexpr char kStranger[] = "Someone";
constexpr char kThemeSuffix[] = "wp8";
// Used for both width and height, so dealer images are square.
constexpr int kDealerImageSide = 75;
constexpr int kGiftSide = 2;
// Turns the clock's milliseconds into the seconds that an invitation keeps: 5000 becomes 5.
constexpr std::int64_t kMillisecondsASecond = 1000;

// A theme's link for this kind of device: "link_wp8.zip".
std::string DeviceLink(const std::string& link, std::string_view extension) {
  // The link must come without an extension, because the suffix and extension are simply appended:
  // "shop/blue" with "jpg" gives "shop/blue_wp8.jpg". An empty link would give "_wp8.jpg", which
  // points at nothing.
  return fmt::format("{}_{}.{}", link, kThemeSuffix, extension);
}

}  // namespace

// Ties each result signal of m_jabber to a message number and to what handles it: a hub event, an
// Impl method or a lambda. The lambdas hold a bare this, so this Impl must outlive whatever can
// still call them. Results that need more than one step go to an Impl method; the rest are passed
// straight on.
void MainApp::Impl::ConnectCardTable() {
  // The table is optional and is raised as it came, so listeners must cope with having no active
  // table.
  Receive(
      m_jabber.OnActiveTableRetrieved, MSG_ACTIVE_TABLES,
      [this](const std::optional<Jid>& table) { hub.OnActiveTableRetrieveSuccess.Raise(table); });
  Route(m_jabber.OnActiveTableRetrieveError, MSG_ACTIVE_TABLES_ERROR,
        hub.OnActiveTableRetrieveError);
  // The acknowledgement does nothing here. OnJoinPublicTableSuccess is raised by
  // HandleTableInformationReceived instead, when the table's snapshot arrives and there is
  // something to show.
  Receive(m_jabber.OnJoinSuccess, MSG_JOIN_TABLE_SUCCESS, [](const std::string&) {});
  // The error text is dropped, so listeners learn that the join failed but not why.
  Receive(m_jabber.OnJoinError, MSG_JOIN_TABLE_ERROR,
          [this](const std::string&) { hub.OnJoinPublicTableError.Raise(); });
  // Success needs an Impl method because both the hub's listeners and the app delegate are told.
  // The error has one audience and goes straight to its event.
  Route(m_jabber.OnCreatePriveteTableSuccess, MSG_CREATE_TABLE_SUCCESS,
        &Impl::HandleCreateTableSuccess);
  Route(m_jabber.OnCreatePriveteTableError, MSG_CREATE_TABLE_ERROR, hub.OnCreateTableError);
  Route(m_jabber.OnJoinTournamentSuccess, MSG_JOIN_TOURNAMENT_SUCCESS,
        hub.OnJoinTournamentTableSuccess);
  Route(m_jabber.OnJoinTournamentError, MSG_JOIN_TOURNAMENT_ERROR, hub.OnJoinTournamentTableError);
  Receive(m_jabber.OnTournamentInfoReceived, MSG_TOURNAMENT_INFO,
          [this](const records::TournamentInfoStruct& info) {
            m_appDelegate->onTournamentInfoReceived(info);
          });
  // Replaces the whole order and raises no event, so code that uses ButtonOrder sees the change
  // when it next reads it.
  Receive(m_jabber.OnGetButtonsIndexReceived, MSG_BUTTON_ORDER_RECEIVED,
          [this](const std::vector<records::VonskGameButtonsOrderStruct>& order) {
            hub.ButtonOrder = order;
          });
  // A table may have no leader. The delegate takes a plain string, so a missing player reaches it
  // as "".
  Receive(m_jabber.OnLeaderPlayerReceived, MSG_LEADER_PLAYER_RECEIVED,
          [this](const std::string& table, const std::optional<std::string>& player) {
            m_appDelegate->OnLeaderPlayerReceived(table, player.value_or(""));
          });
  Route(m_jabber.OnFriendInvitationReceived, MSG_FRIEND_INVITATION_RECEIVED,
        &Impl::HandleFriendInvitationReceived);
  // These two have no case: they are dropped when their turn comes.
  Receive(m_jabber.OnPlayerBetReceived, MSG_PLAYER_BET_RECEIVED,
          [](const records::VonskGameBetInfoStruct&) {});
  Receive(m_jabber.OnMoneyDistributionReceived, MSG_MONEY_DISTRIBUTION_RECEIVED,
          [](const records::MoneyDistributionStruct&) {});
  Receive(m_jabber.OnPlayerTurnReceived, MSG_PLAYER_TURN_RECEIVED,
          [this](const records::VonskGamePlayerTurnStruct& turn) {
            m_appDelegate->OnPlayerTurnReceived(turn);
          });
  Route(m_jabber.OnTableInformationReceived, MSG_TABLE_INFORMATION_RECEIVED,
        &Impl::HandleTableInformationReceived);
  Receive(m_jabber.OnTableLeaveReceived, MSG_TABLE_LEAVE_RECEIVED,
          [this](const std::string& table, const std::string& player) {
            m_appDelegate->OnTableLeaveReceived(table, player);
          });
  Receive(m_jabber.OnTableSeatUpdateReceived, MSG_TABLE_SEAT_UPDATE_RECEIVED,
          [this](const std::string& table, const records::SeatInfoStruct& seat, bool kill) {
            m_appDelegate->OnTableSeatUpdateReceived(table, seat, kill);
          });
  // Goes through a method because a finished game is also counted for the app rater.
  Route(m_jabber.OnWinnerReceived, MSG_WINNER_RECEIVED, &Impl::HandleWinnerReceived);
  Receive(m_jabber.OnPlayerTurnUpdateReceived, MSG_PLAYER_TURN_UPDATE_RECEIVED,
          [this](const records::VonskGamePlayerTurnStruct& turn) {
            m_appDelegate->OnPlayerTurnUpdateReceived(turn);
          });
  // Missing values become empty strings. For money that is "" and not "0", so the receiver must
  // not take it for a number unchecked.
  Receive(m_jabber.OnTablePlayerMoneyUpdateReceived, MSG_TABLE_PLAYER_MONEY_UPDATE_RECEIVED,
          [this](const std::string& table, const std::optional<std::string>& player,
                 const std::optional<std::string>& money) {
            m_appDelegate->handleTablePlayerMoneyUpdateReceived(table, player.value_or(""),
                                                                money.value_or(""));
          });
  // Handlers bound with ReceiveAnswer get the request's string as their last argument and hand it
  // on unchanged, so the delegate can tell which request an answer belongs to.
  ReceiveAnswer(m_jabber.OnChatActionError, MSG_CHAT_ACTION_ERROR,
                [this](const records::GameChatActionStruct& action, const std::string& request) {
                  m_appDelegate->onGameChatActionSetError(action, request);
                });
  ReceiveAnswer(m_jabber.OnChatActionSuccess, MSG_CHAT_ACTION_SUCCESS,
                [this](const records::GameChatActionStruct& action, const std::string& request) {
                  m_appDelegate->onGameChatActionSetSuccess(action, request);
                });
  Receive(m_jabber.OnGetInvitationListError, MSG_INVITATION_LIST_ERROR,
          [this](const std::string&) { hub.OnInvitationListRetrieveError.Raise(); });
  Route(m_jabber.OnGetInvitationListSuccess, MSG_INVITATION_LIST_SUCCESS,
        &Impl::HandleInvitationListRetrieved);
  ReceiveAnswer(m_jabber.OnPlayerInfoSuccess, MSG_PLAYER_INFO_SUCCESS,
                [this](const records::GetPlayerInfoTaskData& info, const std::string& request) {
                  m_appDelegate->OnGetPlayerInfoSuccess(info, request);
                });
  // The error arrives in the same record as a success, but just its table and player are passed
  // on, with "" for a missing player.
  ReceiveAnswer(m_jabber.OnPlayerInfoError, MSG_PLAYER_INFO_ERROR,
                [this](const records::GetPlayerInfoTaskData& info, const std::string& request) {
                  m_appDelegate->OnGetPlayerInfoError(info.tableId, info.player.value_or(""),
                                                      request);
                });
  // Empty handlers: the outcome of sending invitations, and below of replying to one, changes no
  // state and raises no event.
  Receive(m_jabber.OnInviteFriendsToPrivateTableSuccess, MSG_INVITE_TO_PRIVATE_TABLE_SUCCESS,
          [](const std::string&, const std::vector<Jid>&) {});
  Receive(m_jabber.OnInviteFriendsToPrivateTableError, MSG_INVITE_TO_PRIVATE_TABLE_ERROR,
          [](const std::string&, const std::string&) {});
  ReceiveAnswer(m_jabber.OnPlayerLeaveTableSuccess, MSG_LEAVE_SUCCESS,
                [this](const std::string& table, const std::string& request) {
                  m_appDelegate->OnPlayerLeaveTableSuccess(table, request);
                });
  ReceiveAnswer(m_jabber.OnPlayerLeaveTableError, MSG_LEAVE_ERROR,
                [this](const std::string& table, const std::string& request) {
                  m_appDelegate->OnPlayerLeaveTableError(table, request);
                });
  Receive(m_jabber.OnReplyInviteToPrivateTableSuccess, MSG_REPLY_INVITE_TO_PRIVATE_TABLE_SUCCESS,
          [](const std::string&) {});
  Receive(m_jabber.OnReplyInviteToPrivateTableError, MSG_REPLY_INVITE_TO_PRIVATE_TABLE_ERROR,
          [](const std::string&, const std::string&) {});

  // The table's model waits for the answers to its stand-up and seat requests before it goes on,
  // so they must reach it, and so must word that a request of its will not be answered.
  ReceiveAnswer(m_jabber.OnPlayerStandUpFromTableSuccess, MSG_STAND_UP_SUCCESS,
                [this](const std::string& table, bool now, const std::string& request) {
                  m_appDelegate->OnPlayerStandUpFromTableSuccess(table, now, request);
                });
  ReceiveAnswer(m_jabber.OnPlayerStandUpFromTableError, MSG_STAND_UP_ERROR,
                [this](const std::string& table, const std::string& request) {
                  m_appDelegate->OnPlayerStandUpFromTableError(table, request);
                });
  ReceiveAnswer(m_jabber.OnSelectDesiredSeatError, MSG_CHOOSE_INDEX_ERROR,
                [this](const std::string& table, const std::string& index, const std::string& error,
                       const std::string& request) {
                  m_appDelegate->OnSelectDesiredSeatError(table, index, error, request);
                });
  // The confirmed seat index may be absent and then arrives as "", whereas the error above always
  // has an index and adds the error text.
  ReceiveAnswer(m_jabber.OnSelectDesiredSeatSuccess, MSG_CHOOSE_INDEX_SUCCESS,
                [this](const std::string& table, const std::optional<std::string>& index,
                       const std::string& request) {
                  m_appDelegate->OnSelectDesiredSeatSuccess(table, index.value_or(""), request);
                });
  // Carries the request's string and no table, so the receiver has to find the waiting request by
  // that string alone.
  Receive(m_jabber.OnTableRequestUnanswered, MSG_TABLE_REQUEST_UNANSWERED,
          [this](const std::string& request) { m_appDelegate->OnTableRequestUnanswered(request); });
}

// The flag must fall together with the list. If it stayed set, GetGameInvitationsList would refuse
// to ask again and the emptied list would not be fetched anew.
void MainApp::Impl::ClearCardTable() {
  m_gameInvitationList.clear();
  gotinvitationList_ = false;
  hub.PdmList.clear();
}

// Drops what belongs to the session that is ending. With the stores gone, IsVirtualGiftsAvailable
// answers false and a late theme purchase is ignored by HandleBuyThemeSuccess. The delegate is
// told last, when the lists and stores are already cleared.
void MainApp::Impl::ForgetCardTableAtLogout() {
  hub.ThemeStore = nullptr;
  hub.GiftStore = nullptr;
  hub.DestroyDealers();
  ClearCardTable();
  // Nothing will answer what the table asked on the closed connection.
  m_appDelegate->OnConnectionClosed();
}

// --- Requests ---

void MainApp::GetActiveTables() { impl_->m_jabber.GetActiveTable(); }

void MainApp::RejoinTable(const Jid& table_id, bool join) {
  impl_->m_jabber.RejoinActiveTable(table_id, join, kPlatform);
}

void MainApp::CreateVonskGameTable(const records::TableData& table) {
  impl_->m_jabber.CreateVonskGameTable(table, kPlatform, AppData::VERSION);
}

void MainApp::joinTable(const std::string& table_id) {
  impl_->m_jabber.JoinPublicTable(table_id, kPlatform);
}

void MainApp::JoinTournamentTable(int level) {
  impl_->m_jabber.JoinTournament(level, AppData::VERSION);
}

void MainApp::JoinVariationTable() {
  impl_->m_jabber.joinVariationTable(kPlatform, AppData::VERSION);
}

void MainApp::SelectVariation(const std::string& table_id, const std::string& variation) {
  impl_->m_jabber.selectVariation(table_id, variation, kPlatform, kVariationVersion);
}

void MainApp::InviteFriendToPrivateTable(const std::string& table_id,
                                         const std::vector<Jid>& friends) {
  impl_->m_jabber.InviteFriendToPrivateTable(table_id, friends);
}

void MainApp::replyInviteToPrivateTable(const std::string& table_id, bool accept) {
  impl_->m_jabber.replyInviteToPrivateTable(table_id, accept);
}

// Returns true if a request was sent and false if one had been sent before. The flag goes up on
// sending, not on the answer, so a second call made while the first is still waiting sends
// nothing. ClearCardTable makes a new request possible.
bool MainApp::GetGameInvitationsList() {
  if (impl_->gotinvitationList_) return false;
  impl_->m_jabber.getInvitationList();
  impl_->gotinvitationList_ = true;
  return true;
}

void MainApp::getTableLevels() { impl_->m_jabber.getTableLevels(); }

// Returns the string that m_jabber gives for the request. The stand-up, seat, player info and chat
// action requests do the same, and their answers carry a request string too, so callers should
// keep it.
std::string MainApp::leaveTable(const std::string& table_id) {
  return impl_->m_jabber.LeaveVonskGameTable(table_id);
}

std::string MainApp::playerStandupFromTable(const std::string& table_id, bool now, int set) {
  return impl_->m_jabber.PlayerStandupFromTable(table_id, now, set);
}

std::string MainApp::selectMySeatIndex(const std::string& table_id, const std::string& index) {
  return impl_->m_jabber.SelectMySeat(table_id, index);
}

void MainApp::seeMyVonskGameCards(const std::string& table_id) {
  impl_->m_jabber.SeeMyVonskGameCards(table_id);
}

void MainApp::sideShowReply(const records::ShowReplyData& reply) {
  impl_->m_jabber.gameSideShowReply(reply);
}

void MainApp::sideShow(const std::string& table_id, const std::string& bet) {
  impl_->m_jabber.gameSideShow(table_id, bet);
}

void MainApp::gameShow(const std::string& table_id, const std::string& bet) {
  impl_->m_jabber.gameShow(table_id, bet);
}

std::string MainApp::PlayerInfo(const Jid& table_id, const std::string& player) {
  return impl_->m_jabber.PlayerInfo(table_id, player);
}

void MainApp::PlayerBetset(const std::string& table_id, const std::string& bet) {
  impl_->m_jabber.getPlayerBetset(table_id, bet);
}

// The index is sent as text, so 3 goes out as "3". Costs and bets are already text and are passed
// on without being parsed.
void MainApp::changeDealer(const std::string& table_id, const std::string& dealer_cost, int index) {
  impl_->m_jabber.changeDealer(table_id, dealer_cost, std::to_string(index));
}

void MainApp::tipDealer(const std::string& table_id, const std::string& tip_amount) {
  impl_->m_jabber.tipDealer(table_id, tip_amount);
}

std::string MainApp::setGameChatAction(const std::string& table_id, const std::string& player_id,
                                       const std::string& action) {
  return impl_->m_jabber.setGameChatAction(table_id, player_id, action);
}

void MainApp::getDealerStoreHash() { impl_->m_jabber.getDealerStoreHash(); }
void MainApp::GetThemeStoreHash() { impl_->m_jabber.getThemeStoreHash(); }

void MainApp::GetThemeStoreItems(const std::string& theme_hash) {
  impl_->m_jabber.getThemeStoreItems(theme_hash);
}

void MainApp::PurchaseTheme(const std::string& table_id, int index) {
  impl_->m_jabber.purchaseTheme(table_id, index);
}

void MainApp::getGiftsStoreHash() { impl_->m_jabber.getGiftsStoreHash(); }

void MainApp::getGiftsStoreItems(const std::string& gifts_hash) {
  impl_->m_jabber.getGiftsStoreItems(gifts_hash);
}

void MainApp::buyGiftItem(const records::SendGiftInfo& order) {
  impl_->m_jabber.buyGiftItem(order);
}

// The network is asked just for a friend who is known and online. Otherwise the reply is made up
// here, with nothing but the player filled in, and put through the handler for leaderboard info,
// so the caller's listeners get an answer either way.
void MainApp::getLeaderboardFriendTableInfo(const std::string& friend_jid) {
  const auto person = FriendStore.GetFriendByJabberId(friend_jid);
  if (person && person->IsOnline()) {
    impl_->m_jabber.getLeaderboardFriendTableInfo(friend_jid);
    return;
  }
  impl_->HandlePlayerLeaderBoardInfo({.m_player = friend_jid});
}

void MainApp::GetPdmsList() { impl_->m_jabber.GetPdmsList(); }

void MainApp::doDisconnect() { DoLogout(false); }

// --- Queries and helpers ---

std::vector<std::shared_ptr<records::GameInvitationData>>& MainApp::getGamesList() {
  // This is the live list and not a copy. The invitation handlers add to it and erase from it, so
  // iterators and element references must not be kept across them.
  return impl_->m_gameInvitationList;
}

// The user's own address is cut to its bare form first, so "ann@host/phone" matches "ann@host".
// The argument is not cut: passing "ann@host/phone" gives false. It is also false while there is
// no current user or that user has no address.
bool MainApp::isCurrentUser(const std::string& jid) const {
  return m_currentUser && m_currentUser->FriendJid() &&
         m_currentUser->FriendJid()->BareJid().Str() == jid;
}

// A store that has arrived but holds no items counts as unavailable, just like no store at all.
bool MainApp::IsVirtualGiftsAvailable() const {
  return GiftStore && !GiftStore->getVirtualItemsStore().empty();
}

render::TexturePtr MainApp::getGiftBitmap(int) {
  try {
    return render::Texture::FromImage(render::Image(kGiftSide, kGiftSide));
  } catch (const std::exception&) {
    // Failing to make the image or texture yields null instead of an exception, so callers must
    // check the result before drawing.
    return nullptr;
  }
}

// Memory is given back as it is let go, so there is nothing to collect.
void MainApp::DestroyDealers() {}

// Has no effect until the dealers store exists, so it must be called after the store is set, and
// again if the store is replaced.
void MainApp::setDealerImageWidthHeight() {
  if (!impl_->m_dealersStore) return;
  impl_->m_dealersStore->m_dealerImageWidth = kDealerImageSide;
  impl_->m_dealersStore->m_dealerImageHeight = kDealerImageSide;
}

void MainApp::HandleRejoinTableSuccess(const Jid& table_id, bool rejoin) {
  OnRejoinTableSuccess.Raise(table_id, rejoin);
}

// Listeners get the error text alone; the table and the rejoin flag are not passed on.
void MainApp::HandleRejoinTableError(const Jid&, bool, const std::string& error) {
  OnRejoinTableError.Raise(error);
}

// The new list replaces the old one whole, so variations that are no longer offered disappear.
void MainApp::HandleVariationListSuccess(const std::vector<records::Variation>& variations) {
  Variations = variations;
}

// --- Handlers ---

void MainApp::Impl::HandleCreateTableSuccess(const records::TableData& table) {
  // The hub's listeners run before the app delegate, and both get the same table.
  hub.OnCreateTableSuccess.Raise(table);
  m_appDelegate->onCreateTableSuccess(table);
}

void MainApp::Impl::HandleTableInformationReceived(
    const records::VonskGameTableInfoStruct& snapshot) {
  // This is where a public join is announced as successful. It is raised for every snapshot, not
  // just the first, so listeners must bear repeats. It comes before the delegate receives the
  // snapshot itself.
  hub.OnJoinPublicTableSuccess.Raise();
  m_appDelegate->OnTableInformationReceived(snapshot);
}

void MainApp::Impl::HandleWinnerReceived(const records::VonskGameResultStruct& result) {
  m_appDelegate->OnWinnerReceived(result);
  // Counted after the delegate has handled the result, so a result whose handling throws is not
  // counted.
  state::AppRater::IncrementGameCount();
}

// A withdrawal needs only the table. An invitation without a boot is for a table of boot 0, and
// one from nobody named comes from "Someone"; a boot that is no number loses only this push.
void MainApp::Impl::HandleFriendInvitationReceived(const std::string& table_id,
                                                   const std::optional<std::string>& sender,
                                                   const std::optional<std::string>&,
                                                   const std::optional<std::string>& boot_value,
                                                   const bool& destroy) {
  auto invitation = std::make_shared<records::GameInvitationData>(Jid(table_id));
  std::int64_t boot = 0;
  // A withdrawal skips the parsing, so a bad boot cannot keep an invitation alive: "abc" with
  // destroy set still removes it, while "abc" on a new invitation drops the push.
  if (boot_value && !destroy) {
    const auto parsed = base::ParseInt64(*boot_value);
    if (!parsed) {
      base::LogWarning("Dropped an invitation whose boot is no number: {}", *boot_value);
      return;
    }
    boot = *parsed;
  }
  // A missing sender is kept as an empty Jid, so the invitation has a sender value in both cases.
  invitation->SetSender(sender ? Jid(*sender) : Jid());
  invitation->SetBootValue(boot);
  invitation->SetTime(state::TimeParser::getCurrentTime() / kMillisecondsASecond);

  auto& list = m_gameInvitationList;
  // The held pointers are checked for null because HandleInvitationListRetrieved copies them in
  // without looking at them.
  const auto same = std::ranges::find_if(
      list, [&](const auto& held) { return held && held->Equals(*invitation); });
  if (!destroy) {
    const auto person = sender ? hub.FriendStore.GetFriendByJabberId(*sender) : nullptr;
    // The name comes from the friend store, so a sender who is given but is not found there also
    // appears as "Someone".
    invitation->SetSenderName(person ? person->FriendName() : std::string(kStranger));
    // A repeated invitation replaces the held one and moves to the end of the list. The erase has
    // to come before the push_back, which may reallocate the vector and leave the iterator
    // dangling.
    if (same != list.end()) list.erase(same);
    list.push_back(std::move(invitation));
  } else {
    // Withdrawing an invitation that is not held changes nothing, so the delegate is not told
    // either.
    if (same == list.end()) return;
    list.erase(same);
  }
  // Reached after an addition, a replacement or a removal. The delegate gets just the table and
  // must look in the list to learn which it was.
  m_appDelegate->onInvitationChanged(Jid(table_id));
}

void MainApp::Impl::HandleInvitationListRetrieved(
    const std::vector<std::shared_ptr<records::GameInvitationData>>& invitations) {
  // Appends instead of assigning, so invitations that were pushed before the answer came are kept,
  // ahead of the fetched ones.
  m_gameInvitationList.insert(m_gameInvitationList.end(), invitations.begin(), invitations.end());
  hub.OnInvitationListRetrieveSuccess.Raise();
}

// Packs the loose values into one record for the delegate. The dealer index and boot stay as text,
// so nothing here can fail on a bad number.
void MainApp::Impl::HandleBootReceived(const std::string& table_id, const std::string& dealer_index,
                                       const std::string& boot_value,
                                       const std::vector<std::string>& players) {
  m_appDelegate->OnBootReceived({.tableId_ = table_id,
                                 .dealerIndex_ = dealer_index,
                                 .bootValue_ = boot_value,
                                 .playerIdsList_ = players});
}

// A cost that is no number loses only this push.
void MainApp::Impl::HandleBuyGiftSuccess(const std::optional<std::string>& cost) {
  // A missing cost counts as "0": it parses to 0, passes the check for negatives and is still
  // reported as a successful purchase. A cost of "-5" parses but stops at that check, and "abc"
  // ends in the warning.
  const auto paid = base::ParseInt64(cost.value_or("0"));
  if (!paid) {
    // Reading through cost is valid here, because a missing cost was replaced by "0", which
    // parses, and so cannot reach this branch.
    base::LogWarning("Dropped a gift purchase whose cost is no number: {}", *cost);
    return;
  }
  if (*paid < 0) return;
  // The table controller may not exist. The purchase is then still reported to the delegate; when
  // it does exist, its money is updated first.
  if (auto* controller = base::Find<TableControllerPort>()) controller->updateMyMoney(*paid);
  m_appDelegate->buyGiftItemSuccess(*paid);
}

void MainApp::Impl::HandleReceivedGift(const std::optional<std::string>& sender,
                                       const std::optional<std::string>& receiver,
                                       const int& gift_index) {
  m_appDelegate->onDistributeReceivedGift({sender, receiver, gift_index});
}

void MainApp::Impl::HandleThemeStoreItemsSuccess(const std::string&,
                                                 const records::VirtualThemeStore& store) {
  // Works on a fresh copy, so the links are rewritten once for each store received. Running the
  // loop again over the same store would turn "blue_wp8.zip" into "blue_wp8.zip_wp8.zip".
  hub.ThemeStore = std::make_shared<records::VirtualThemeStore>(store);
  for (auto& category : hub.ThemeStore->m_themeCategories) {
    for (auto& theme : category.m_virtualThemes) {
      // Missing and empty links are left as they are, since the suffix would make an empty one
      // look like a real link. DeviceLink builds its new string before the setter runs, so detail
      // is still intact when it is read.
      if (const auto& detail = theme.ThemeDetailUrl(); detail && !detail->empty()) {
        theme.SetThemeDetailUrl(DeviceLink(*detail, "jpg"));
      }
      if (const auto& package = theme.ThemeUrl(); package && !package->empty()) {
        theme.SetThemeUrl(DeviceLink(*package, "zip"));
      }
    }
  }
}

void MainApp::Impl::HandleBuyThemeSuccess(const int& index, const std::string& link,
                                          const std::string& cost, const std::string& hash) {
  // Without a store there is no theme to update, so the purchase is not reported either.
  if (!hub.ThemeStore) return;
  // A cost that is no number counts as 0. The theme still gets its link and hash, but the delegate
  // is not told of a payment.
  const std::int64_t paid = base::ParseInt64(cost).value_or(0);
  for (auto& category : hub.ThemeStore->m_themeCategories) {
    for (auto& theme : category.m_virtualThemes) {
      if (theme.ThemeIndex() != index) continue;
      // The link comes straight from the purchase reply without the device suffix, so it needs the
      // same treatment as the links in HandleThemeStoreItemsSuccess.
      theme.SetThemeUrl(DeviceLink(link, "zip"));
      theme.SetThemeHash(hash);
      if (paid >= 1) m_appDelegate->onPurchaseThemeSuccess(paid);
      // The first theme with the index ends both loops. An index that is not in the store changes
      // nothing and reports nothing.
      return;
    }
  }
}

void MainApp::Impl::HandleBuyThemeError(const std::string& error) {
  base::LogWarning("Theme purchase error: {}", error);
}

void MainApp::Impl::HandlePlayerLeaderBoardInfo(const records::PlayerTableInfo& info) {
  // A copy, because the message may be replaced below while info is const.
  records::PlayerTableInfo table = info;
  for (const auto& person : hub.FriendStore.RealBuddyList()) {
    // Friends without an address are skipped before the comparison reads it.
    if (!person->FriendJid() || person->FriendJid()->Str() != table.m_player) continue;
    // An offline friend overrides whatever message came with the info. This also fills in the
    // message for the reply that getLeaderboardFriendTableInfo makes up itself.
    if (!person->IsOnline()) table.m_message = "Friend Is Offline";
    // Stored after the message is settled, so the friend's record and the event below carry the
    // same text.
    person->PlayerTableInfo = table;
    break;
  }
  // Raised even when no friend matches, so whoever asked is not left waiting.
  hub.OnLeaderBoardPlayerInfoRetrieved.Raise(table);
}

void MainApp::Impl::HandlePdmsList(const std::vector<std::string>& messages) {
  // Cleared before filling, so fetching the list twice does not double the messages. A failed
  // fetch clears it as well and leaves no old messages behind.
  hub.PdmList.clear();
  for (const std::string& text : messages) hub.PdmList.emplace_back(text, false, -1);
}

void MainApp::Impl::HandlePdmsListError(const std::string&) { hub.PdmList.clear(); }

// The hash is the first of two steps: it is used to ask for the items, which
// HandleThemeStoreItemsSuccess then stores.
void MainApp::Impl::HandleThemeStoreHashSuccess(const std::string& hash) {
  hub.GetThemeStoreItems(hash);
}

void MainApp::Impl::HandleDealerStoreHash(const std::string& hash) {
  // The dealer store follows the same two steps, but the items are requested from m_jabber
  // directly.
  m_jabber.getDealerStoreItems(hash);
}

void MainApp::Impl::HandleTableLevelListSuccess(
    const std::vector<records::VonskGameLevelStruct>& levels) {
  m_appDelegate->OnGetVonskGameLevelsListSuccess(levels);
}

void MainApp::Impl::HandleTableLevelListError(const std::string& error) {
  m_appDelegate->OnGetVonskGameLevelsListError(error);
}

}  // namespace hub
