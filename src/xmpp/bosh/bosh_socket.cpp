#include "xmpp/bosh/bosh_socket.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/service.h"
#include "platform/http_post.h"
#include "xmpp/base/async_socket.h"
#include "xmpp/base/talk_thread.h"
#include "xmpp/xml/xml_printer.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using XmlPrinter::PrintAttr;
using C = BoshConstants;

constexpr std::string_view kStreamStart = "<stream:stream";
constexpr std::string_view kStreamEnd = "</stream:stream>";
constexpr int kMsPerSecond = 1000;

// A stream header that leads a write is a text of its own, without the line end behind it; so is
// a stream end that closes one.
std::vector<std::string_view> SplitStreamTags(std::string_view text) {
  std::vector<std::string_view> pieces;
  if (text.starts_with(kStreamStart)) {
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return {text};
    pieces.push_back(text.substr(0, end + 1));
    text.remove_prefix(end + 1);
    if (text.starts_with("\r\n")) text.remove_prefix(2);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  if (text.size() > kStreamEnd.size() && text.ends_with(kStreamEnd)) {
    pieces.push_back(text.substr(0, text.size() - kStreamEnd.size()));
    pieces.push_back(kStreamEnd);
  } else if (!text.empty()) {
    pieces.push_back(text);
  }
  return pieces;
}

std::string WithoutLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the tag that opens at `start` ends, past quoted '>'; npos when it does not.
std::size_t TagEnd(std::string_view text, std::size_t start) {
  char quote = 0;
  for (std::size_t i = start + 1; i < text.size(); ++i) {
    if (quote) {
      if (text[i] == quote) quote = 0;
    } else if (text[i] == '\'' || text[i] == '"') {
      quote = text[i];
    } else if (text[i] == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}

bool DeclaresDefault(std::string_view tag) {
  for (std::size_t at = tag.find("xmlns="); at != std::string_view::npos;
       at = tag.find("xmlns=", at + 1)) {
    if (at > 0 && IsBlank(tag[at - 1])) return true;
  }
  return false;
}

// Inside the binding's body each stanza must name its namespace, or it would take the body's:
// the stream that the client writes into declares it only once, in the header that is not sent.
std::string QualifyStanzas(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 64);
  int depth = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) break;
    const bool cdata = text.substr(open, 9) == "<![CDATA[";
    const std::size_t end = cdata ? text.find("]]>", open) : TagEnd(text, open);
    if (end == std::string_view::npos) break;
    const std::size_t after = end + (cdata ? 3 : 1);
    out += text.substr(i, open - i);
    const std::string_view tag = text.substr(open, after - open);
    const char kind = tag.size() > 1 ? tag[1] : 0;
    if (kind == '/') {
      depth = std::max(0, depth - 1);
    } else if (!cdata && kind != '?' && kind != '!') {
      const bool empty = tag.ends_with("/>");
      if (depth == 0 && !DeclaresDefault(tag)) {
        std::size_t name_end = 1;
        while (name_end < tag.size() && !IsBlank(tag[name_end]) && tag[name_end] != '/' &&
               tag[name_end] != '>') {
          ++name_end;
        }
        out += tag.substr(0, name_end);
        out += " xmlns='";
        out += ns_client;
        out += '\'';
        out += tag.substr(name_end);
        if (!empty) ++depth;
        i = after;
        continue;
      }
      if (!empty) ++depth;
    }
    out += tag;
    i = after;
  }
  out += text.substr(i);
  return out;
}

// A time that the server may leave out, or give as something unusable, keeps its value. Beyond a
// day it is unusable too: in milliseconds it would not fit the timers.
void ReadSeconds(const Response& response, std::string_view name, int& value) {
  constexpr int kMostSeconds = 24 * 60 * 60;
  const std::optional<int> read = base::ParseInt(response.Attr(name));
  if (read && *read > 0 && *read <= kMostSeconds) value = *read;
}

int ReadNumber(const Response& response, std::string_view name) {
  return base::ParseInt(response.Attr(name)).value_or(0);
}

}  // namespace

BoshSocket::BoshSocket(const XmppClientSettings& settings)
    : BoshSocket(settings, base::Use<platform::HttpPoster>()) {}

BoshSocket::BoshSocket(const XmppClientSettings& settings, platform::HttpPoster& poster)
    : poster_(poster), settings_(settings), monitoring_thread_(TalkThread::RequireCurrent()) {
  StartAfresh();
}

BoshSocket::~BoshSocket() {
  FinishEnding();
  monitoring_thread_.Clear(this);
  for (auto& channel : m_connections) channel.reset();
  monitoring_thread_.Clear(this);
}

bool BoshSocket::Connect(const TalkSocketAddress&) {
  if (settings_.BoshUrl.empty() || forgotten_) return false;
  // A session still up, or still ending, is ended here and has nothing more to do with the socket:
  // the client asked for a new one.
  EndSession();
  FinishEnding();
  StartAfresh();
  state_ = SocketState::STATE_CONNECTING;
  SendSessionCreateRequest();
  return true;
}

// The old channels go first: they may still carry the last session's terminate and the requests
// ahead of it, which their ends wait for a moment.
void BoshSocket::StartAfresh() {
  subscriptions_.Clear();
  for (auto& channel : m_connections) {
    channel.reset();
    channel = std::make_unique<ConnectSession>(settings_, poster_, monitoring_thread_, bell_);
    ConnectSession& session = *channel;
    subscriptions_ += session.EventRead.Subscribe([this, &session] { OnReadEvent(session); });
    subscriptions_ += session.Closed.Subscribe(this, &BoshSocket::OnCloseEvent);
  }
  m_connections[0]->SetState(PUSH_STATE);
  {
    const std::lock_guard lock(m_crit);
    m_dataQueue.clear();
    queued_marks_.clear();
  }
  {
    const std::lock_guard lock(m_readCrit);
    m_readBuffer.Shift(m_readBuffer.available());
  }
  end_written_ = false;
  closing_ = false;
  creation_round_trip_ = {};
  m_settings = BoshSettings();
  m_bStreamFeatures = false;
  error_ = 0;
}

bool BoshSocket::Read(std::span<char> buffer, std::size_t& length_read) {
  const std::lock_guard lock(m_readCrit);
  const std::size_t count = std::min(buffer.size(), m_readBuffer.Length());
  if (count == 0) return false;
  std::string bytes;
  m_readBuffer.ReadBytes(bytes, count);
  std::ranges::copy(bytes, buffer.begin());
  m_readBuffer.Shift(m_readBuffer.available() - m_readBuffer.Length());
  length_read = count;
  return true;
}

bool BoshSocket::Write(std::string_view bytes) {
  if (m_state == NONE_STATE || m_state >= TERMINATE_INIT || closing_ || end_written_) {
    // What a close has ended already.
    if (bytes == kStreamEnd && m_state != NONE_STATE) return true;
    base::LogWarning("The HTTP binding has no session to carry {} bytes written to it",
                     bytes.size());
    return false;
  }
  {
    const std::lock_guard lock(m_crit);
    for (const std::string_view piece : SplitStreamTags(bytes)) {
      m_dataQueue.emplace_back(piece);
      const int type = StreamMessageType(piece);
      if (type != 0) queued_marks_.push_back(type);
      if (type == -1) end_written_ = true;
    }
  }
  Send();
  return true;
}

bool BoshSocket::Close() {
  if (EndSession()) Closed.Raise();
  return true;
}

bool BoshSocket::EndSession() {
  state_ = SocketState::STATE_CLOSED;
  if (m_state == NONE_STATE || closing_) return false;
  monitoring_thread_.Clear(this);
  if (m_state == TERMINATED) {
    EndAtServer();
    return true;
  }
  // The server reads a session's requests only in the order of their ids, so none that is out is
  // aborted: the terminate means nothing to it until they have all come.
  closing_ = true;
  monitoring_thread_.PostDelayed(static_cast<int>(Grace().count()), this, C::MSG_END_EXPIRE);
  Send();
  return true;
}

void BoshSocket::FinishEnding() {
  if (!closing_) return;
  const auto deadline = std::chrono::steady_clock::now() + Grace();
  // A server that answers each request with one to send again would otherwise keep it here.
  const auto late = [&] { return std::chrono::steady_clock::now() >= deadline; };
  while (closing_) {
    const std::uint64_t rung = bell_.Rung();
    for (auto& channel : m_connections) {
      while (closing_ && channel && !late()) {
        std::optional<BoshReply> reply = channel->ReadData();
        if (!reply) break;
        HandleResponse(*channel, Response(reply->body, m_state, reply->http_error));
      }
    }
    if (closing_ && (late() || !bell_.WaitPast(rung, deadline))) Abandon();
  }
}

void BoshSocket::EndAtServer() {
  monitoring_thread_.Clear(this);
  for (auto& channel : m_connections) {
    if (channel) channel->Close();
  }
  {
    const std::lock_guard lock(m_crit);
    if (!m_dataQueue.empty()) {
      base::LogWarning("The HTTP binding's session ended with {} texts written and never sent",
                       m_dataQueue.size());
    }
    m_dataQueue.clear();
    queued_marks_.clear();
  }
  closing_ = false;
  m_state = NONE_STATE;
}

void BoshSocket::Abandon() {
  std::size_t out = 0;
  for (const auto& channel : m_connections) {
    if (channel && channel->GetState() == PULL_STATE) ++out;
  }
  std::size_t unsent = 0;
  {
    const std::lock_guard lock(m_crit);
    for (const std::string& text : m_dataQueue) unsent += text.size();
    m_dataQueue.clear();
    queued_marks_.clear();
  }
  base::LogWarning(
      "The HTTP binding gave up ending its session at the server: its terminate {}, {} requests "
      "unanswered and {} bytes unsent are dropped",
      m_state == TERMINATE_INIT ? "unanswered" : "unsent", out, unsent);
  EndAtServer();
}

// A held request is answered within the wait, and the terminate then takes a round trip of its
// own, as may the request whose arrival frees its channel.
std::chrono::milliseconds BoshSocket::Grace() const {
  return std::chrono::milliseconds(C::DATA_LATENCY + m_settings.wait * kMsPerSecond) +
         2 * creation_round_trip_;
}

void BoshSocket::Destructor() {
  Close();
  forgotten_ = true;
}

bool BoshSocket::StartTls(std::string_view) { throw NotSupported("StartTls"); }

void BoshSocket::OnMessage(Message& message) {
  if (message.messageID == C::MSG_END_EXPIRE && closing_) return Abandon();
  if (message.messageID != C::MSG_INACTIVITY_EXPIRE) return;
  error_ = ECONNRESET;
  Close();
}

ConnectSession* BoshSocket::GetConnectSession(CONNECTION_STATE state) const {
  for (const auto& channel : m_connections) {
    if (channel && channel->GetState() == state) return channel.get();
  }
  return nullptr;
}

int BoshSocket::StreamMessageType(std::string_view text) {
  if (text == kStreamEnd) return -1;
  return text.starts_with(kStreamStart) ? 1 : 0;
}

ConnectSession* BoshSocket::FreeChannel(bool ending) const {
  const int most =
      m_settings.requests > 0 ? m_settings.requests : static_cast<int>(m_connections.size());
  const auto out = std::ranges::count_if(m_connections, [](const auto& channel) {
    return channel && channel->GetState() == PULL_STATE;
  });
  if (out >= most) return nullptr;
  if (ConnectSession* const channel = GetPushConnectSession()) return channel;
  return ending ? GetConnectSession(NA) : nullptr;
}

bool BoshSocket::EndIsNext() const {
  return queued_marks_.empty() ? closing_ : queued_marks_.front() == -1;
}

void BoshSocket::PopHead() {
  if (StreamMessageType(m_dataQueue.front()) != 0) queued_marks_.pop_front();
  m_dataQueue.pop_front();
}

void BoshSocket::Send() {
  const std::lock_guard lock(m_crit);
  while (true) {
    if (!m_dataQueue.empty() && !m_bStreamFeatures && StreamMessageType(m_dataQueue.front()) == 1) {
      m_bStreamFeatures = true;
      PopHead();
      continue;
    }
    if (m_state != SESSION_CREATED) return;
    // Everything still unsent goes with the terminate, which waits for a channel like any request.
    const bool ending = EndIsNext();
    if (!ending && m_dataQueue.empty()) return;
    ConnectSession* const channel = FreeChannel(ending);
    if (!channel) return;
    if (ending) return SendSessionTerminateRequest(*channel, TakeUnsent());
    if (StreamMessageType(m_dataQueue.front()) == 0) {
      SendData(*channel, m_dataQueue.front());
    } else {
      SendPollRequest(*channel, /*restart=*/true);
      stream_header_due_ = true;
      if (ConnectSession* const idle = GetConnectSession(NA)) idle->SetState(PUSH_STATE);
    }
    PopHead();
  }
}

std::string BoshSocket::BodyTag(std::string_view attributes) const {
  std::string tag = "<body";
  PrintAttr(tag, C::QN_NS, C::NS_BIND);
  tag += attributes;
  return tag;
}

void BoshSocket::SendSessionCreateRequest() {
  m_state = SESSION_CREATE_INIT;
  stream_header_due_ = true;
  std::string attributes;
  PrintAttr(attributes, C::QN_CONTENT, C::CONTENT_TYPE);
  PrintAttr(attributes, C::QN_FROM, settings_.User + "@" + settings_.Host);
  PrintAttr(attributes, C::QN_HOLD, std::to_string(m_settings.hold));
  const std::uint32_t rid = IncrementRID();
  PrintAttr(attributes, C::QN_RID, std::to_string(rid));
  PrintAttr(attributes, C::QN_TO, settings_.Host);
  PrintAttr(attributes, C::QN_XMPP_VER, "1.0");
  PrintAttr(attributes, C::QN_WAIT, std::to_string(m_settings.wait));
  PrintAttr(attributes, C::QN_ACK, std::to_string(m_settings.ack));
  PrintAttr(attributes, C::QN_LANG, "en");
  PrintAttr(attributes, C::QN_XMPP_NS, C::NS_XBOSH);
  m_connections[0]->Send(BodyTag(attributes) + "/>", rid, /*wait=*/true);
}

void BoshSocket::SendPollRequest(ConnectSession& channel, bool restart) {
  if (m_state != SESSION_CREATED) return;
  std::string attributes;
  const std::uint32_t rid = IncrementRID();
  PrintAttr(attributes, C::QN_RID, std::to_string(rid));
  PrintAttr(attributes, C::QN_SID, m_settings.sid);
  if (restart) {
    PrintAttr(attributes, C::QN_XMPP_NS, C::NS_XBOSH);
    PrintAttr(attributes, C::QN_LANG, "en");
    PrintAttr(attributes, C::QN_TO, settings_.Host);
    PrintAttr(attributes, C::QN_XMPP_RESTART, "true");
  }
  channel.Send(BodyTag(attributes) + "/>", rid, /*wait=*/true);
}

void BoshSocket::SendData(ConnectSession& channel, std::string_view text) {
  std::string attributes;
  const std::uint32_t rid = IncrementRID();
  PrintAttr(attributes, C::QN_RID, std::to_string(rid));
  PrintAttr(attributes, C::QN_SID, m_settings.sid);
  channel.Send(WithContent(BodyTag(attributes), text), rid, /*wait=*/true);
}

void BoshSocket::SendSessionTerminateRequest(ConnectSession& channel, std::string_view text) {
  if (m_state != SESSION_CREATED) return;
  m_state = TERMINATE_INIT;
  std::string attributes;
  const std::uint32_t rid = IncrementRID();
  PrintAttr(attributes, C::QN_RID, std::to_string(rid));
  PrintAttr(attributes, C::QN_SID, m_settings.sid);
  PrintAttr(attributes, C::QN_TO, settings_.Host);
  PrintAttr(attributes, C::QN_XMPP_NS, C::NS_XBOSH);
  PrintAttr(attributes, C::QN_TYPE, "terminate");
  const std::string tag = BodyTag(attributes);
  channel.Send(text.empty() ? tag + "/>" : WithContent(tag, text), rid, /*wait=*/false);
}

std::string BoshSocket::WithContent(std::string_view tag, std::string_view text) {
  return std::string(tag) + ">" + QualifyStanzas(WithoutLineEnds(text)) + "</body>";
}

// Nothing is written behind a stream's end.
std::string BoshSocket::TakeUnsent() {
  const std::lock_guard lock(m_crit);
  std::string text;
  while (!m_dataQueue.empty() && StreamMessageType(m_dataQueue.front()) != 1) {
    const bool end = StreamMessageType(m_dataQueue.front()) == -1;
    if (!end) text += m_dataQueue.front();
    PopHead();
    if (end) break;
  }
  return text;
}

void BoshSocket::OnReadEvent(ConnectSession& channel) {
  std::optional<BoshReply> reply = channel.ReadData();
  if (!reply) return;
  HandleResponse(channel, Response(reply->body, m_state, reply->http_error));
}

void BoshSocket::HandleResponse(ConnectSession& channel, const Response& response) {
  const RESP_TYPE type = response.GetResponseType();
  if (type == RECOVERABLE_ERR_RESP) return HandleErrorResponse();
  channel.SetResponseReceived();
  monitoring_thread_.Clear(this, C::MSG_INACTIVITY_EXPIRE);
  switch (type) {
    case SESSION_CREATE_RESP:
      creation_round_trip_ = channel.LastRoundTrip();
      HandleSessionCreateResponse(response);
      break;
    case TERMINATE_RESP:
    case TERMINATE_ERR_RESP:
      m_state = TERMINATED;
      if (type == TERMINATE_ERR_RESP) error_ = ECONNRESET;
      if (closing_) return EndAtServer();
      Close();
      return;
    case NODATA_RESP:
    case DATA_RESP:
      HandleDataResponse(response);
      break;
    default:
      break;
  }
  if (closing_) {
    // A session that the server would not create needs no end.
    if (m_state == SESSION_CREATE_INIT) return EndAtServer();
    return Send();
  }
  if (m_state != SESSION_CREATED) return;
  monitoring_thread_.PostDelayed(C::DATA_LATENCY + m_settings.inactivity * kMsPerSecond, this,
                                 C::MSG_INACTIVITY_EXPIRE);
  SendQueuedOrPoll();
}

void BoshSocket::HandleSessionCreateResponse(const Response& response) {
  m_state = SESSION_CREATED;
  SetBoshSettings(response);
  for (auto& channel : m_connections) {
    if (channel) channel->SetBoshSettings(m_settings);
  }
  // A server may keep its features for the next reply: then that one opens the stream.
  if (!response.IsEmpty() && !closing_) OpenStream(response.GetXmppData());
}

void BoshSocket::HandleDataResponse(const Response& response) {
  // Once closed, the client reads nothing more.
  if (response.IsEmpty() || closing_) return;
  if (state_ != SocketState::STATE_OPEN) return OpenStream(response.GetXmppData());
  // Features do not pass the first stream's header for the client: one that writes it only once
  // it has read them is still opening that stream, and asks for no restart.
  WriteIncoming(response.GetXmppData());
  EventRead.Raise();
}

// The session's first payload comes behind the header of the first stream, and only now may the
// client begin: the header it then writes is that stream's, and is not sent.
void BoshSocket::OpenStream(std::string_view payload) {
  WriteIncoming(payload);
  state_ = SocketState::STATE_OPEN;
  Connected.Raise();
  EventRead.Raise();
}

void BoshSocket::HandleErrorResponse() {
  for (auto& channel : m_connections) {
    if (channel && channel->GetDataToSend()) channel->Send(std::nullopt, /*wait=*/true);
  }
}

void BoshSocket::SetBoshSettings(const Response& response) {
  m_settings.hold = ReadNumber(response, C::HOLD_ATTR);
  ReadSeconds(response, C::WAIT_ATTR, m_settings.wait);
  ReadSeconds(response, C::INACTIVITY_ATTR, m_settings.inactivity);
  m_settings.maxpause = ReadNumber(response, C::MAXPAUSE_ATTR);
  m_settings.requests = ReadNumber(response, C::REQUESTS_ATTR);
  m_settings.polling = ReadNumber(response, C::POLLING_ATTR);
  m_settings.secure = response.Attr(C::SECURE_ATTR) == "true";
  m_settings.sid = response.Attr(C::SID_ATTR);
  m_settings.authid = response.Attr(C::AUTHID_ATTR);
}

// Keeps one request out at all times, so that the server always has a way to push.
void BoshSocket::SendQueuedOrPoll() {
  Send();
  ConnectSession* const channel = GetPushConnectSession();
  if (channel && !GetPullConnectSession()) SendPollRequest(*channel, /*restart=*/false);
}

void BoshSocket::OnCloseEvent(int error) {
  error_ = error;
  Closed.Raise();
}

// One header opens each stream, ahead of its first payload, whichever element that is: a list of
// features that comes later in the same stream is no new stream.
void BoshSocket::WriteIncoming(std::string_view text) {
  const std::lock_guard lock(m_readCrit);
  if (std::exchange(stream_header_due_, false)) {
    std::string header(kStreamStart);
    header += " xmlns='" + std::string(ns_client) + "' xmlns:stream='" + std::string(ns_stream) +
              "' id='" + std::string(kStreamId) + "' from='" + settings_.Host +
              "' version='1.0' xml:lang='en'>";
    m_readBuffer.WriteString(header);
  }
  m_readBuffer.WriteString(text);
}

}  // namespace xmpp
