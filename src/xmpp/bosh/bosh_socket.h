// The XMPP byte stream over the HTTP binding: a drop-in for XmppSocket, for networks that let only
// web requests through. What the client writes goes out as the content of HTTP POSTs to the
// settings' BoshUrl, and the replies' contents come back as one stream, with a stream header of the
// socket's own ahead of the session's first payload and of the first after each restart, since the
// server sends none. Blanks and comments alone are no payload, and are not passed on. Two request
// channels take turns: one carries data while the other may hold a request open for the server's
// pushes.
//
// Make it on the worker thread whose queue will run its timers, and use it only there. A login
// through it still needs the settings' Server, which it does not use: give an IP address, so that
// nothing is looked up.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "xmpp/base/message.h"
#include "xmpp/base/talk_socket_address.h"
#include "xmpp/bosh/bosh_constants.h"
#include "xmpp/bosh/connect_session.h"
#include "xmpp/bosh/response.h"
#include "xmpp/buffers/byte_buffer.h"
#include "xmpp/protocol/xmpp_async_socket.h"
#include "xmpp/protocol/xmpp_client_settings.h"

namespace platform {
class HttpPoster;
}

namespace xmpp {

class TalkThread;

class BoshSocket final : public XmppAsyncSocket, public MessageHandler {
 public:
  // The stream header that the socket writes into what the client reads.
  static constexpr std::string_view kStreamId = "2571493049";

  explicit BoshSocket(const XmppClientSettings& settings);
  BoshSocket(const XmppClientSettings& settings, platform::HttpPoster& poster);
  // Gives a closed session's end its time to reach the server, then aborts what is still out and
  // drops its messages.
  ~BoshSocket() override;

  SocketState state() const override { return state_; }
  int error() const override { return 0; }
  int GetError() const override { return error_; }

  // Asks the server for a new session; false without a BoshUrl. The address is not used. Connected
  // comes with the server's first payload, in the reply that creates the session or a later one.
  // The new session starts as on a new socket, with no error, once the last one's terminate has
  // had its time; a session still up is terminated first, without a Closed.
  bool Connect(const TalkSocketAddress& address) override;
  bool Read(std::span<char> buffer, std::size_t& length_read) override;
  // A stream header is not sent but stands for a restart after the first; a stream end is a
  // terminate. False, and logged, with no session to carry it: before a connect, or after the
  // stream's end or a close.
  bool Write(std::string_view bytes) override;
  // Ends the session for the client at once. At the server it ends once a channel is free: the
  // terminate carries what is written and still unsent, and never more requests are out than the
  // server allows. A session still being created is ended once the server has created it.
  bool Close() override;
  // Close, for good.
  void Destructor() override;
  // Throws NotSupported.
  bool StartTls(std::string_view domain) override;

  void OnMessage(Message& message) override;

  std::uint32_t GetRID() const { return m_rid; }
  SOCKET_STATE GetState() const { return m_state; }
  void SetState(SOCKET_STATE state) { m_state = state; }
  void SetError(int error) { error_ = error; }
  std::uint32_t IncrementRID() { return ++m_rid; }
  const BoshSettings& Settings() const { return m_settings; }

  ConnectSession* GetConnectSession(CONNECTION_STATE state) const;
  ConnectSession* GetPushConnectSession() const { return GetConnectSession(PUSH_STATE); }
  ConnectSession* GetPullConnectSession() const { return GetConnectSession(PULL_STATE); }

  // -1 for the stream's end, 1 for a stream header, 0 for anything else.
  static int StreamMessageType(std::string_view text);

 private:
  // Drops what an ended session left: its channels, text still queued or unread, its settings and
  // its error.
  void StartAfresh();
  // Close without the event; false when the client had no session.
  bool EndSession();
  // Runs the end of a closed session to its terminate's answer, waiting for the replies itself,
  // for as long as the server may take; then drops what is left.
  void FinishEnding();
  // The terminate was answered, or is given up: the session is gone.
  void EndAtServer();
  void Abandon();
  std::chrono::milliseconds Grace() const;
  // A channel that may carry the next request within the server's limit; with `ending`, the idle
  // one too.
  ConnectSession* FreeChannel(bool ending) const;
  // The next of what is queued to go is the session's end.
  bool EndIsNext() const;
  void PopHead();
  void Send();
  void SendSessionCreateRequest();
  void SendPollRequest(ConnectSession& channel, bool restart);
  void SendData(ConnectSession& channel, std::string_view text);
  void SendSessionTerminateRequest(ConnectSession& channel, std::string_view text);
  static std::string WithContent(std::string_view tag, std::string_view text);
  // The text at the head of the queue, up to its next stream header or end, and that end.
  std::string TakeUnsent();
  void HandleResponse(ConnectSession& channel, const Response& response);
  void HandleSessionCreateResponse(const Response& response);
  void HandleDataResponse(const Response& response);
  void OpenStream(std::string_view payload);
  void HandleErrorResponse();
  void SetBoshSettings(const Response& response);
  void SendQueuedOrPoll();
  void OnReadEvent(ConnectSession& channel);
  void OnCloseEvent(int error);
  void WriteIncoming(std::string_view text);
  std::string BodyTag(std::string_view attributes) const;

  platform::HttpPoster& poster_;
  std::deque<std::string> m_dataQueue;
  // The kinds of the stream headers and ends in the queue, in its order.
  std::deque<int> queued_marks_;
  // The client has written the stream's end.
  bool end_written_ = false;
  // Closed for the client, and still to be ended at the server.
  bool closing_ = false;
  // Told to forget its channels: it connects no more.
  bool forgotten_ = false;
  std::chrono::milliseconds creation_round_trip_{0};
  ReplyBell bell_;
  std::array<std::unique_ptr<ConnectSession>, 2> m_connections;
  std::recursive_mutex m_crit;
  int error_ = 0;
  XmppClientSettings settings_;
  SOCKET_STATE m_state = NONE_STATE;
  BoshSettings m_settings;
  std::uint32_t m_rid = BoshConstants::START_RID;
  // The client has written the first stream's header, which is not sent: each later one is a
  // restart.
  bool m_bStreamFeatures = false;
  // A stream has begun, at the session's creation or a restart, and its header is still to be
  // written ahead of its first payload.
  bool stream_header_due_ = false;
  TalkThread& monitoring_thread_;
  SocketState state_ = SocketState::STATE_CLOSED;
  std::mutex m_readCrit;
  ByteBuffer m_readBuffer;
  base::Subscriptions subscriptions_;
};

}  // namespace xmpp
