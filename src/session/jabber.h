// The XMPP session: one connection and one worker thread for each login, the watchdogs and the
// keep-alive that guard them, and the decision whether a close should be retried. It never
// reconnects by itself; whoever hears LoggedOut does that.
//
// Threads. Every operation is for the main thread, hands the worker a copy of its arguments and
// returns at once. Every event is raised on the worker, with values that may be copied and kept;
// a subscriber must not block, nor call back into the session.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "records/admin_msg_data.h"
#include "records/friend_info.h"
#include "records/jid.h"
#include "records/promotional_game.h"
#include "records/status.h"
#include "records/vcard.h"
#include "session/session_events.h"
#include "xmpp/base/message.h"
#include "xmpp/protocol/xmpp_client_settings.h"
#include "xmpp/protocol/xmpp_types.h"

namespace xmpp {
class TalkThread;
class Task;
class XmppAsyncSocket;
class XmppClient;
class XmppPump;
}  // namespace xmpp

namespace session {

class Jabber : private xmpp::MessageHandler {
 public:
  // `settings` stay the caller's and must outlive the session; each login takes a copy of them.
  explicit Jabber(const xmpp::XmppClientSettings& settings);
  ~Jabber() override;

  // Ends any earlier login silently, and connects with the settings as they are now.
  void DoLogin();
  // Closes the connection: for good when the player logs out, otherwise like a drop.
  void DoLogout(bool actual_logout);
  // Ends the login without an event and joins its worker; nothing is raised after it returns.
  void ClearJabber(bool reconnect);

  // Whether the last close, or the coming one, must not be retried. Both are safe from any thread.
  bool GetDoLogout() const { return dologout_; }
  void SetDoLogout(bool no_retry) { dologout_ = no_retry; }

  // Whether a request, a card or a logout has yet to raise its outcome.
  bool IsBusy() const { return open_tickets_ > 0; }

  // These four are safe from any thread, too.
  xmpp::XmppState GetJabberState() const { return state_; }
  std::string GetJabberStateString() const;
  records::Status GetJabberStatus() const;
  // Absent until a session has been open.
  std::optional<records::Jid> GetMyJid() const { return GetJabberStatus().jid; }

  const xmpp::XmppClientSettings& GetSettings() const { return settings_; }
  const std::string& GetMyUserName() const { return settings_.User; }
  // Where the next login connects, once the cached addresses are used up.
  void SetServer(const xmpp::TalkSocketAddress& address);
  virtual records::Jid getGameServer() const;

  // Before the first login, everything below is dropped without an event. After a close it is
  // still tried; what has an error event then raises it, as a request that the close cut off
  // would, unless the player logged out.

  // An empty token turns push notifications off; an absent one sends nothing.
  void SetPushToken(std::optional<std::string> token);
  // The same, but waits until the worker has taken it.
  void ForceSetPushToken(std::optional<std::string> token);
  void SetVCard(records::VCardInfoStrt vcard);
  void GetVCard(std::string user_id, std::string file_path, std::string hash, std::string domain);
  void SendMessage(records::Jid recipient, std::string body);
  // Closes the connection unless the server answers within 15 s.
  void StartSinglePing();
  void GetPromotionalGames(std::string platform);
  void GetPdmsList();
  // Which card table the player still sits at, after a drop; and whether the player goes back.
  void GetActiveTable();
  void RejoinActiveTable(records::Jid tableId, bool join, std::string platform);

  // `stream_error` is the server's own account of an ERROR_STREAM.
  static std::string strerror(xmpp::XmppError error,
                              const xmpp::XmlElement* stream_error = nullptr);

  // Makes each login's transport, on the worker; TCP unless replaced before DoLogin.
  std::function<std::unique_ptr<xmpp::XmppAsyncSocket>()> MakeSocket;

  base::Signal<> StateChange;
  base::Signal<records::Jid> LoggedIn;  // The full address granted.
  base::Signal<LoggedOutEventArgs> LoggedOut;

  base::Signal<MessageEventArgs> MessageRecieved;
  base::Signal<records::AdminMsgData> IncomingServerNotification;
  base::Signal<std::string> SendFacebookPost;
  // A page of the friend list, and whether it is the last.
  base::Signal<std::vector<records::FriendInfo>, bool> FriendsList;
  // A reply or push was too large to read, with its namespace; a request's error follows.
  base::Signal<std::string> ReplyRefused;

  base::Signal<records::FriendVCardEventArgs> VCardUpdated;
  base::Signal<records::FriendVCardEventArgs> VCardError;
  base::Signal<records::VCardInfoStrt> VCardSet;

  base::Signal<std::vector<records::PromotionalGame>> OnPromotionalGamesSuccess;
  base::Signal<std::string> OnPromotionalGamesError;
  base::Signal<std::vector<std::string>> OnGetPdmsListSuccess;
  base::Signal<std::string> OnGetPdmsListError;
  base::Signal<std::optional<records::Jid>> OnActiveTableRetrieved;  // None when at no table.
  base::Signal<std::string> OnActiveTableRetrieveError;              // Empty on a time-out.
  base::Signal<records::Jid, bool> OnRejoinTableSuccess;             // The table, the choice.
  base::Signal<records::Jid, bool, std::string> OnRejoinTableError;
  // A card-table request that has ended with no outcome: never sent, a reply that tells nothing,
  // a time-out or a dropped connection. With the request's id.
  base::Signal<std::string> OnTableRequestUnanswered;

 protected:
  // Starts the push listeners. Runs on the worker as a session opens, before presence is sent.
  virtual void InitListeners(xmpp::XmppClient& client);

  // The two below are defined in session/dispatch.h.

  // Has the worker make the request task that `build` belongs to, build it with `server` and
  // `args`, and raise its outcome as `success` or `error`. Its time-out ends the connection.
  // False when there is no worker.
  template <class Request, class... Params, class Success, class Error, class... Args>
  bool Ask(xmpp::XmppReturnStatus (Request::*build)(const records::Jid&, Params...),
           records::Jid server, Success& success, Error& error, Args... args);
  // Starts a listener, whose pushes are raised as `event`.
  template <class Listener, class Event>
  static void Listen(xmpp::XmppClient& client, Event& event);

  // For the card tables, whose builders take their addressee among `args`: has the worker make
  // the request, build it with `args` and raise its outcome as `success` or `error`, or its id as
  // OnTableRequestUnanswered. Its time-out ends the connection. False when there is no worker.
  template <class Request, class... Params, class Success, class Error, class... Args>
  bool AskTable(xmpp::XmppReturnStatus (Request::*build)(Params...), Success& success, Error& error,
                Args... args);
  // The same, with the request's id chosen here and given, so that the asker knows its answer
  // by it; empty when there is no worker.
  template <class Request, class... Params, class Success, class Error, class... Args>
  std::string AskTableNamed(xmpp::XmppReturnStatus (Request::*build)(Params...), Success& success,
                            Error& error, Args... args);
  // The same for a request whose outcome comes as a push: nothing is raised, and its time-out
  // leaves the connection alone.
  template <class Request, class... Params, class... Args>
  bool Tell(xmpp::XmppReturnStatus (Request::*build)(Params...), Args... args);

 private:
  // Something to do on the worker with the login's client, whose connection may have closed.
  using Job = std::function<void(xmpp::XmppClient&)>;

  // The session is busy for as long as a ticket lives.
  using Ticket = std::shared_ptr<void>;

  Ticket NewTicket();
  bool Post(Job job);
  void RunAndWait(Job job);
  static Job DeviceTokenJob(std::optional<std::string> token);
  void RetireWorker();
  std::optional<xmpp::TalkSocketAddress> NextServer() const;

  // The card-table request under `id`, or under one that it takes itself when `id` is empty.
  template <class Request, class... Params, class Success, class Error, class... Args>
  bool AskTableAs(std::string id, xmpp::XmppReturnStatus (Request::*build)(Params...),
                  Success& success, Error& error, Args... args);

  // The rest is for the worker.
  template <class... Args>
  void RelayError(base::Signal<Args...>& from, base::Signal<Args...>& to);
  // Starts a task whose stanza was built, and drops any other.
  static void Launch(xmpp::Task& task, xmpp::XmppReturnStatus built);
  void StayBusyDuring(xmpp::Task& task);
  void DisconnectOn(base::Signal<>& failure);
  void PostDisconnect();

  void OnMessage(xmpp::Message& message) override;
  void OnStateChange(xmpp::XmppState state);
  void OnPreparing(std::string text, int limit_ms);
  void OnOpen();
  void OnClosed(xmpp::XmppState previous);
  void InitPresence(xmpp::XmppClient& client);
  void SetStateString(std::string text);

  const xmpp::XmppClientSettings& settings_;
  std::optional<xmpp::TalkSocketAddress> address_;      // As configured.
  std::optional<xmpp::TalkSocketAddress> last_server_;  // As last connected to.

  std::atomic<int> open_tickets_ = 0;

  // Replaced only while no worker runs.
  std::unique_ptr<xmpp::TalkThread> worker_;
  std::unique_ptr<xmpp::XmppPump> pump_;

  std::atomic<xmpp::XmppState> state_ = xmpp::XmppState::STATE_NONE;
  std::atomic<bool> dologout_ = false;
  // The connection is ending at the game's own wish, so the requests it cuts off have not failed.
  std::atomic<bool> leaving_ = false;
  // The worker is being retired, and its connection's state is of no more interest.
  std::atomic<bool> retiring_ = false;

  mutable std::mutex status_mutex_;
  std::string state_string_ = "Offline";
  records::Status status_;
};

}  // namespace session
