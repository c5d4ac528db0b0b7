#include "xmpp/bosh/connect_session.h"

#include <algorithm>
#include <chrono>

#include "xmpp/base/talk_thread.h"

namespace xmpp {
namespace {

using Outcome = platform::HttpPostResult::Outcome;

constexpr int kMsPerSecond = 1000;
// Beyond the wait: the transfer's own limit, for a server that neither answers nor drops it.
constexpr auto kTransferSlack = std::chrono::seconds(10);

}  // namespace

std::uint64_t ReplyBell::Rung() const {
  const std::lock_guard lock(mutex_);
  return rung_;
}

void ReplyBell::Ring() {
  {
    const std::lock_guard lock(mutex_);
    ++rung_;
  }
  rung_changed_.notify_all();
}

bool ReplyBell::WaitPast(std::uint64_t rung, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return rung_changed_.wait_until(lock, deadline, [&] { return rung_ != rung; });
}

ConnectSession::ConnectSession(const XmppClientSettings& settings, platform::HttpPoster& poster,
                               TalkThread& thread, ReplyBell& bell)
    : monitoring_thread_(thread), m_xmppsettings(settings), poster_(poster), bell_(bell) {}

ConnectSession::~ConnectSession() { Destructor(); }

void ConnectSession::Send(std::optional<std::string> packet, bool wait) {
  if (packet) m_waitingRespData.push_back(std::move(*packet));
  wait_ = wait;
  Resend();
}

void ConnectSession::Send(std::string packet, std::uint32_t rid, bool wait) {
  {
    const std::lock_guard lock(m_readCrit);
    m_rid = rid;
  }
  Send(std::move(packet), wait);
}

std::optional<BoshReply> ConnectSession::ReadData() {
  if (m_state == CONN_CLOSED) return std::nullopt;
  const std::lock_guard lock(m_readCrit);
  if (m_readBuffer.empty()) return std::nullopt;
  BoshReply reply = std::move(m_readBuffer.front());
  m_readBuffer.pop_front();
  return reply;
}

void ConnectSession::Close() {
  monitoring_thread_.Clear(this);
  m_requestSocket.reset();
  {
    const std::lock_guard lock(m_readCrit);
    m_readBuffer.clear();
  }
  m_state = CONN_CLOSED;
}

void ConnectSession::Destructor() {
  m_requestSocket.reset();
  m_waitingRespData.clear();
  monitoring_thread_.Clear(this);
}

std::uint32_t ConnectSession::GetRid() const {
  const std::lock_guard lock(m_readCrit);
  return static_cast<std::uint32_t>(m_rid);
}

void ConnectSession::SetResponseReceived() {
  m_waitingRespData.clear();
  m_state = PUSH_STATE;
  m_requestSocket.reset();
  monitoring_thread_.Clear(this, BoshConstants::MSG_WAIT_EXPIRE);
}

std::chrono::milliseconds ConnectSession::LastRoundTrip() const {
  const std::lock_guard lock(m_readCrit);
  return round_trip_;
}

const std::string* ConnectSession::GetDataToSend() const {
  return m_waitingRespData.empty() ? nullptr : &m_waitingRespData.front();
}

void ConnectSession::OnConnectEvent() {
  m_bReconnect = false;
  m_lastReconnectLapse = BoshConstants::DEFAULT_RECONNECT_LAPSE;
  monitoring_thread_.Clear(this, BoshConstants::MSG_RECONNECT);
  Resend();
}

void ConnectSession::TryConnect() {
  if (!m_bReconnect) return;
  monitoring_thread_.Clear(this, BoshConstants::MSG_RECONNECT);
  TryReConnect();
}

void ConnectSession::TryReConnect() {
  m_bReconnect = true;
  m_lastReconnectLapse = std::min(m_lastReconnectLapse * BoshConstants::RECONNECT_BACKOFF,
                                  BoshConstants::MOST_RECONNECT_LAPSE);
  monitoring_thread_.PostDelayed(m_lastReconnectLapse * kMsPerSecond, this,
                                 BoshConstants::MSG_RECONNECT);
}

void ConnectSession::OnMessage(Message& message) {
  switch (message.messageID) {
    case BoshConstants::MSG_HTTP_DATA_TO_READ:
      m_lastReconnectLapse = BoshConstants::DEFAULT_RECONNECT_LAPSE;
      m_bReconnect = false;
      monitoring_thread_.Clear(this, BoshConstants::MSG_WAIT_EXPIRE);
      EventRead.Raise();
      break;
    case BoshConstants::MSG_HTTP_FAILED:
      HandleRequestError(message.Data<platform::HttpPostResult>());
      break;
    case BoshConstants::MSG_RECONNECT:
    case BoshConstants::MSG_WAIT_EXPIRE:
      Resend();
      break;
    default:
      break;
  }
}

void ConnectSession::Resend() {
  if (m_waitingRespData.empty()) return;
  m_requestSocket.reset();
  std::uint64_t post = 0;
  {
    const std::lock_guard lock(m_readCrit);
    post = ++posts_;
    posted_at_ = std::chrono::steady_clock::now();
  }
  const std::chrono::milliseconds wait(BoshConstants::DATA_LATENCY +
                                       m_settings.wait * kMsPerSecond);
  m_requestSocket = poster_.Post(
      {.url = m_xmppsettings.BoshUrl,
       .content_type = std::string(BoshConstants::CONTENT_TYPE),
       .body = m_waitingRespData.front(),
       .timeout = wait + kTransferSlack},
      [this, post](platform::HttpPostResult result) { Complete(post, std::move(result)); });
  m_state = PULL_STATE;
  if (wait_) {
    monitoring_thread_.Clear(this, BoshConstants::MSG_WAIT_EXPIRE);
    monitoring_thread_.PostDelayed(static_cast<int>(wait.count()), this,
                                   BoshConstants::MSG_WAIT_EXPIRE);
  }
}

// On the transfer thread.
void ConnectSession::Complete(std::uint64_t post, platform::HttpPostResult result) {
  const bool answered = result.outcome == Outcome::kAnswered;
  {
    const std::lock_guard lock(m_readCrit);
    if (post != posts_) return;
    if (answered) {
      round_trip_ = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - posted_at_);
      const bool refused = result.status / 100 != 2;
      m_readBuffer.push_back(
          {std::move(result.body), refused ? std::optional<long>(result.status) : std::nullopt});
    }
  }
  bell_.Ring();
  if (answered) {
    monitoring_thread_.Post(this, BoshConstants::MSG_HTTP_DATA_TO_READ);
  } else {
    monitoring_thread_.Post(this, BoshConstants::MSG_HTTP_FAILED, MakePayload(std::move(result)));
  }
}

void ConnectSession::HandleRequestError(const platform::HttpPostResult& result) {
  if (m_state == CONN_CLOSED) return;
  if (result.outcome == Outcome::kConnectFailed) {
    monitoring_thread_.Clear(this);
  }
  TryReConnect();
}

}  // namespace xmpp
