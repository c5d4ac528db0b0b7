// One request channel of the HTTP binding: it carries one packet at a time to the server in an
// HTTP POST and keeps the replies, each whole, for its socket. It retries on its own after a
// connect failure or time-out, and resends a packet that got no reply within the wait. Everything
// but the HTTP completion runs on the thread that built it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/signal.h"
#include "platform/http_post.h"
#include "xmpp/base/message.h"
#include "xmpp/bosh/bosh_constants.h"
#include "xmpp/protocol/xmpp_client_settings.h"

namespace xmpp {

class TalkThread;

// Rung by a socket's channels whenever a request of theirs ends, for a socket that must wait for
// their replies without its thread's messages.
class ReplyBell {
 public:
  std::uint64_t Rung() const;
  void Ring();
  // False when the deadline comes first.
  bool WaitPast(std::uint64_t rung, std::chrono::steady_clock::time_point deadline);

 private:
  mutable std::mutex mutex_;
  std::condition_variable rung_changed_;
  std::uint64_t rung_ = 0;
};

// A reply as it came: its body, or the status of an HTTP refusal.
struct BoshReply {
  std::string body;
  std::optional<long> http_error;
};

class ConnectSession final : public MessageHandler {
 public:
  ConnectSession(const XmppClientSettings& settings, platform::HttpPoster& poster,
                 TalkThread& thread, ReplyBell& bell);
  // Aborts what is out and drops its messages.
  ~ConnectSession() override;
  ConnectSession(const ConnectSession&) = delete;
  ConnectSession& operator=(const ConnectSession&) = delete;

  // Adds the packet, if any, behind those waiting, and sends the first of them; with `wait`, it is
  // sent again when no reply comes within the server's wait and a second.
  void Send(std::optional<std::string> packet, bool wait);
  void Send(std::string packet, std::uint32_t rid, bool wait);
  // The oldest reply not yet taken.
  std::optional<BoshReply> ReadData();
  // Aborts what is out.
  void Close();
  void Destructor();

  CONNECTION_STATE GetState() const { return m_state; }
  void SetState(CONNECTION_STATE state) { m_state = state; }
  std::uint32_t GetRid() const;
  void SetBoshSettings(const BoshSettings& settings) { m_settings = settings; }
  void SetResponseReceived();
  // From the last post to its answer.
  std::chrono::milliseconds LastRoundTrip() const;
  const std::string* GetDataToSend() const;
  bool HasRequest() const { return m_requestSocket != nullptr; }

  void OnConnectEvent();
  void TryConnect();
  void TryReConnect();

  base::Signal<int> Closed;
  base::Signal<> EventRead;

  void OnMessage(Message& message) override;

 private:
  void Resend();
  void HandleRequestError(const platform::HttpPostResult& result);
  void Complete(std::uint64_t post, platform::HttpPostResult result);

  CONNECTION_STATE m_state = NA;
  std::deque<std::string> m_waitingRespData;
  bool m_bReconnect = false;
  std::int64_t m_rid = -1;
  BoshSettings m_settings;
  int m_lastReconnectLapse = BoshConstants::DEFAULT_RECONNECT_LAPSE;
  TalkThread& monitoring_thread_;
  XmppClientSettings m_xmppsettings;
  platform::HttpPoster& poster_;
  std::unique_ptr<platform::HttpPost> m_requestSocket;
  bool wait_ = false;
  ReplyBell& bell_;

  mutable std::mutex m_readCrit;
  std::chrono::steady_clock::time_point posted_at_;
  std::chrono::milliseconds round_trip_{0};
  // Counts the posts made: only the last one's reply is the channel's.
  std::uint64_t posts_ = 0;
  std::deque<BoshReply> m_readBuffer;
};

}  // namespace xmpp
