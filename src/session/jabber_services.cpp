// What the session itself sends and hears, whatever game runs on it.
#include <utility>

#include "requests/card_table/active_table_tasks.h"
#include "session/dispatch.h"
#include "session/jabber.h"
#include "session/tasks/device_token_task.h"
#include "session/tasks/facebook_post_listener_task.h"
#include "session/tasks/friends_info_task.h"
#include "session/tasks/friends_vcard_task.h"
#include "session/tasks/game_promotions_task.h"
#include "session/tasks/get_pdms_task.h"
#include "session/tasks/message_out_task.h"
#include "session/tasks/message_push_task.h"
#include "session/tasks/ping_tasks.h"
#include "session/tasks/presence_out_task.h"
#include "session/tasks/server_notification_listener_task.h"

namespace session {

using xmpp::XmppClient;

// The listeners must be running before presence goes out, since that is when the server may begin
// to push. Each signal is relayed before its task starts, so the first push already has a
// subscriber.
void Jabber::InitListeners(XmppClient& client) {
  // A page of it too large to read ends the list.
  auto& friends = client.Spawn<FriendsInfoTask>();
  Relay(friends.OnReceived, FriendsList);
  // Wired by hand because Listen relays a single event, and a refused page has to be reported as
  // well.
  Relay(friends.OnRefused, ReplyRefused);
  friends.Start();

  auto& messages = client.Spawn<MessagePushTask>();
  Relay(messages.Message, MessageRecieved);
  messages.Start();

  Listen<ServerNotificationListenerTask>(client, IncomingServerNotification);
  Listen<FacebookPostListenerTask>(client, SendFacebookPost);
}

// Publishes the new status to other threads first, then announces it to the server, then starts
// the keep-alive.
void Jabber::InitPresence(XmppClient& client) {
  const records::Status online{
      .jid = client.jid(),
      .show = records::Status::Show::SHOW_ONLINE,
      .Available = true,
      .know_capabilities = true,
      .phone_capability = true,
      .video_capability = true,
      .is_chat_service_client = true,
      .Version = "1.0.0.01",
  };
  {
    // GetJabberStatus may run on any thread, so the write needs the lock. It is released before
    // the stanza is built, which uses the local copy.
    const std::scoped_lock lock(status_mutex_);
    status_ = online;
  }
  auto& presence = client.Spawn<PresenceOutTask>();
  Launch(presence, presence.Send(online));

  auto& keep_alive = client.Spawn<PeriodicPingOutTask>();
  // Connected before the launch, so a failed ping finds the disconnect already in place.
  DisconnectOn(keep_alive.Error);
  Launch(keep_alive, keep_alive.Send());
}

void Jabber::StartSinglePing() {
  Post([this](XmppClient& client) {
    auto& ping = client.Spawn<PingOutTask>();
    DisconnectOn(ping.Error);
    Launch(ping, ping.Send());
  });
}

// Nobody waits for the outcome: the token is sent again at every login.
Jabber::Job Jabber::DeviceTokenJob(std::optional<std::string> token) {
  // The job owns the token, as it runs after the caller's argument is gone. An absent token makes
  // SendDeviceToken return a bad state, and Launch then drops the task; an empty string is sent as
  // it is.
  return [token = std::move(token)](XmppClient& client) {
    auto& task = client.Spawn<DeviceTokenTask>();
    Launch(task, task.SendDeviceToken(token));
  };
}

void Jabber::SetPushToken(std::optional<std::string> token) {
  Post(DeviceTokenJob(std::move(token)));
}

void Jabber::ForceSetPushToken(std::optional<std::string> token) {
  // Waits for the job to have run, not for the server's reply.
  RunAndWait(DeviceTokenJob(std::move(token)));
}

void Jabber::SetVCard(records::VCardInfoStrt vcard) {
  // The server is worked out here on the calling thread, and the worker sees only the copy.
  // VCardError is not relayed for an upload, so a failure raises no card event.
  Post([this, server = getGameServer(), vcard = std::move(vcard)](XmppClient& client) {
    auto& task = client.Spawn<FriendsVcardTask>();
    Relay(task.VCardSet, VCardSet);
    StayBusyDuring(task);
    Launch(task, task.SetVcard(server, vcard));
  });
}

// The server finds the card by the user's id alone.
void Jabber::GetVCard(std::string user_id, std::string file_path, std::string hash,
                      std::string /*domain*/) {
  // The strings are captured by value because the job outlives this call.
  Post([=, this, server = getGameServer()](XmppClient& client) {
    auto& task = client.Spawn<FriendsVcardTask>();
    Relay(task.VCardUpdated, VCardUpdated);
    // RelayError instead of Relay, because a request cut off by the player's own logout must not
    // be raised as a failure.
    RelayError(task.VCardError, VCardError);
    StayBusyDuring(task);
    Launch(task, task.SendGet(server, user_id, file_path, hash));
  });
}

void Jabber::SendMessage(records::Jid recipient, std::string body) {
  // No signal is relayed and no ticket is held, so sending a message neither reports an outcome
  // nor makes the session busy.
  Post([recipient = std::move(recipient), body = std::move(body)](XmppClient& client) {
    auto& task = client.Spawn<MessageOutTask>();
    Launch(task, task.Send(recipient, body));
  });
}

void Jabber::GetPromotionalGames(std::string platform) {
  // Addressed to the configured host, not to the game server as the other requests here are.
  Ask(&GamePromotionsTask::GetPromotionalGames, records::Jid(settings_.Host),
      OnPromotionalGamesSuccess, OnPromotionalGamesError, std::move(platform));
}

void Jabber::GetPdmsList() {
  Ask(&GetPdmsTask::GetPdms, getGameServer(), OnGetPdmsListSuccess, OnGetPdmsListError);
}

void Jabber::GetActiveTable() {
  // This builder takes its addressee as an ordinary argument, so the server comes last here
  // instead of in the place Ask gives it.
  AskTable(&requests::ActiveTableGetTask::GetActiveTables, OnActiveTableRetrieved,
           OnActiveTableRetrieveError, getGameServer());
}

void Jabber::RejoinActiveTable(records::Jid tableId, bool join, std::string platform) {
  // The arguments must keep the builder's order: table, choice, platform.
  AskTable(&requests::RejoinActiveTableTask::RejoinActiveTables, OnRejoinTableSuccess,
           OnRejoinTableError, std::move(tableId), join, std::move(platform));
}

}  // namespace session
