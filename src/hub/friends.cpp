// The friend store, as the server's friend list and the leaderboard fill it.
#include "base/numbers.h"
#include "hub/main_app_impl.h"
#include "session/tasks/friends_info_task.h"
#include "session/vcard_manager.h"
#include "state/util/util.h"

namespace hub {
namespace {

using records::FriendInfo;

constexpr auto kLeaderboardLifetime = 30min;
constexpr std::string_view kListTooLarge =
    "One of your lists was too large to show, so it is left out for now.";

// A fill that seems to lie ahead was made before the device's clock was set back, and is as good
// as unknown.
bool IsFresh(const std::optional<base::WallTime>& filled) {
  if (!filled) return false;
  const auto age = base::Now() - *filled;
  return age >= 0ms && age <= kLeaderboardLifetime;
}

void FetchVCard(const records::Jid& owner, const std::string& hash, bool urgent) {
  if (owner.IsValid()) session::VCardManager::GetVCard(owner.Str(), hash, owner.Domain(), urgent);
}

void UpdateUser(records::CurrentUser& user, const FriendInfo& entry) {
  if (records::Jid(entry.jabberId_).IsValid()) user.SetJid(entry.jabberId_);
  user.SetGender(entry.Gender);
  user.SetFriendName(entry.name_);
  user.setStatus(entry.Status);
  user.Hash = entry.vcardhash_;
  Tell(&state::HeaderPort::AssignCurrentUser, "HandleFriendList");
}

}  // namespace

void MainApp::Impl::ConnectFriends() {
  Route(m_jabber.FriendsList, MSG_FRIEND_LIST, &Impl::HandleFriendList);
  Route(m_jabber.OnGetLeaderBoardSuccess, MSG_LEADER_BOARD_SUCCESS,
        &Impl::HandleLeaderBoardSuccess);
  Route(m_jabber.OnGetLeaderBoardError, MSG_LEADER_BOARD_ERROR, hub.OnLeaderBoardError);
  Route(m_jabber.ReplyRefused, MSG_REPLY_REFUSED, &Impl::HandleReplyRefused);
  Route(m_jabber.OnInvitedFriendSuccess, MSG_INVITED_FRIEND_SUCCESS, hub.OnInvitedFriendSuccess);
  RouteLogged(m_jabber.OnInvitedFriendError, MSG_INVITED_FRIEND_ERROR, "SendInvitedFriend",
              &hub.OnInvitedFriendError);
}

bool MainApp::IsUserMeOrMyFriend(std::string_view jid) const {
  return impl_->IsUser(records::Jid(jid)) || FriendStore.GetFriendByJabberId(jid);
}

// A page may name thousands of friends: those whose presence was taken are sorted once, after the
// page, and not once each.
void MainApp::Impl::HandleFriendList(const std::vector<FriendInfo>& page, const bool& last_page) {
  bool present = false;
  for (const FriendInfo& entry : page) {
    if (entry.fbId_.empty()) continue;
    const bool own = hub.CurrentUser() && hub.CurrentUser()->FriendId() == entry.fbId_;
    if (own) {
      UpdateUser(*hub.CurrentUser(), entry);
      // Saved at once: the next start, online or not, then names the player even if this run
      // ends before a picture or a card would have saved it.
      if (!entry.name_.empty()) hub.SerializeAndSaveCurrentUser();
    } else {
      present = MergeFriend(entry) || present;
    }
    FetchVCard(records::Jid(entry.jabberId_), entry.vcardhash_, /*urgent=*/own);
  }
  if (present) hub.FriendStore.SortFriendList();
  if (last_page) hub.OnFriendListRetrieved.Raise();
}

// What was too large to read costs only itself: a refused page ends the friend list with those that
// came before it, and the screens show what they hold.
void MainApp::Impl::HandleReplyRefused(const std::string& ns) {
  if (ns == session::FriendsInfoTask::kNamespace) {
    friend_list_cut_short = true;
    hub.OnFriendListRetrieved.Raise();
  }
  if (!std::exchange(refusal_told, true)) state::QueueToast(std::string(kListTooLarge));
}

bool MainApp::FriendListCutShort() const { return impl_->friend_list_cut_short; }

// A login empties the toast queue. The refusal, told once a run, goes back in line when it was
// still waiting there, or the player would never hear of it.
void MainApp::Impl::ClearToasts() {
  auto* toasts = base::Find<state::ToastPort>();
  if (!toasts) return;
  const bool waiting = refusal_told && toasts->IsWaiting(kListTooLarge);
  toasts->ClearMessageQueue();
  if (waiting) toasts->AddMessageToQueue(std::string(kListTooLarge), /*is_priority=*/false);
}

// The list carries no play counters, so those that the leaderboard gave stay as they are. Answers
// whether a known friend's presence was taken, after which the list wants sorting.
bool MainApp::Impl::MergeFriend(const FriendInfo& entry) {
  auto person = hub.FriendStore.GetFriend(entry.fbId_);
  bool present = false;
  if (person) {
    person->SetFriendName(entry.name_);
    person->SetGender(entry.Gender);
    person->SetJid(entry.jabberId_);
    present = HandleFriendPresence(entry);
  } else {
    person =
        std::make_shared<records::Friend>(entry.Gender, entry.name_, entry.fbId_, entry.jabberId_);
    hub.FriendStore.AddFriend(person);
    person->setStatus(entry.Status);
    // Only the leaderboard knows a newcomer's gems and level: until it is asked again, the
    // newcomer would show neither.
    hub.FriendStore.CreatedAt.reset();
  }
  person->Hash = entry.vcardhash_;
  return present;
}

// Whether the address named a friend, whose presence was taken then: the caller sorts the store
// afterwards. One without an address has none, and leaves the order alone.
bool MainApp::Impl::HandleFriendPresence(const FriendInfo& entry) {
  using enum records::AdminMsgData::MessageType;
  const auto person = hub.FriendStore.GetFriendByJabberId(entry.jabberId_);
  if (!person) return false;
  if (person->setStatus(entry.Status)) {
    Tell(&state::ToastPort::DisplayUserOnlineMessage,
         records::AdminMsgData{
             .FbId = entry.jabberId_,
             .MsgTypeEnum = entry.Status == "online" ? USER_ONLINE : USER_OFFLINE});
  }
  return true;
}

void MainApp::getLeaderBoard() {
  if (IsFresh(FriendStore.CreatedAt)) {
    impl_->FireOnLeaderBoardSuccess();
  } else if (!FailsOffline(impl_->m_jabber.OnGetLeaderBoardError)) {
    impl_->m_jabber.getLeaderBoard();
  }
}

// With a list of its own, since a subscriber may change the store.
void MainApp::Impl::FireOnLeaderBoardSuccess() {
  hub.OnLeaderBoardSuccess.Raise(records::FriendList(hub.FriendStore.RealBuddyList()));
}

void MainApp::Impl::HandleLeaderBoardSuccess(const records::LeaderboardItemInfoList& items) {
  // Only the friend list says who is online, and only when it changes: the new records keep it.
  const records::FriendList before = hub.FriendStore.RealBuddyList();
  hub.FriendStore.ClearStore();
  hub.FriendStore.CreatedAt = base::Now();
  for (const auto& item : items) {
    const records::Jid jid(item.JidStr);
    const bool own = IsUser(jid);
    if (!own) MergeLeaderboardItem(item);

    if (item.PicUrl.empty()) {
      FetchVCard(jid, item.Hash, /*urgent=*/own);
    } else if (!own && jid.IsValid()) {
      downloadFacebookPicFromURL(
          item.PicUrl,
          {.owner = jid.Str(), .hash = item.Hash, .save = true, .finishes_fetch = false});
    }
  }
  for (const auto& earlier : before) {
    const auto& jid = earlier->FriendJid();
    const auto listed = jid ? hub.FriendStore.GetFriendByJabberId(*jid) : nullptr;
    if (listed) listed->setStatus(earlier->getStatus());
  }
  FireOnLeaderBoardSuccess();
}

void MainApp::Impl::MergeLeaderboardItem(const records::LeaderboardItemInfo& item) {
  auto person = hub.FriendStore.GetFriendByJabberId(item.JidStr);
  if (!person) {
    person = std::make_shared<records::Friend>(
        records::GenderParser::GetGenderFromString(item.Gender), item.Name,
        state::JidTOidConvertor::getIdFromJabberId(records::Jid(item.JidStr)), item.JidStr);
    hub.FriendStore.AddFriend(person);
  }
  person->Level = item.Level;
  person->Money = item.Money;
  person->Rank = item.Rank;
  person->Hash = item.Hash;
  person->SetCurrentWorld(base::ParseInt(item.World).value_or(0));
}

void MainApp::SendInvitedFriend(const records::InvitedFriendInfo& invitation) {
  impl_->m_jabber.SendInvitedFriend(invitation);
}

}  // namespace hub
