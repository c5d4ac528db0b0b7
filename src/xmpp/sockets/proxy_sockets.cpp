#include "xmpp/sockets/proxy_sockets.h"

#include <charconv>
#include <limits>

#include "base/text.h"
#include "xmpp/buffers/byte_buffer.h"

namespace xmpp {
namespace {

// A whole unsigned decimal number between blanks, and nothing else.
std::optional<std::size_t> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The token after the status line's first blank: "HTTP/1.0 200 Connection established" is 200.
std::optional<std::size_t> StatusCode(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == line.npos) return std::nullopt;
  std::string_view rest = line.substr(blank);
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  return ParseNumber(rest.substr(0, rest.find(' ')));
}

constexpr std::string_view kContentLength = "Content-Length:";
constexpr std::uint8_t kSocksVersion = 5;
constexpr std::uint8_t kUserPasswordVersion = 1;
constexpr std::uint8_t kNoAuthentication = 0;
constexpr std::uint8_t kUserPassword = 2;
constexpr std::uint8_t kConnectCommand = 1;
constexpr std::uint8_t kSucceeded = 0;
enum AddressType : std::uint8_t { kIPv4Address = 1, kDomainName = 3, kIPv6Address = 4 };
constexpr std::size_t kLongestField = std::numeric_limits<std::uint8_t>::max();

}  // namespace

AsyncHttpsProxySocket::AsyncHttpsProxySocket(std::unique_ptr<AsyncSocket> socket,
                                             std::string user_agent, TalkSocketAddress proxy,
                                             std::string user, std::string password)
    : BufferedReadAdapter(std::move(socket), kBufferSize),
      proxy_(std::move(proxy)),
      agent_(std::move(user_agent)),
      user_(std::move(user)),
      pass_(std::move(password)) {}

bool AsyncHttpsProxySocket::ShouldIssueConnect() const {
  return force_connect_ || dest_.port() != HttpCommon::HTTP_DEFAULT_PORT;
}

int AsyncHttpsProxySocket::Connect(const TalkSocketAddress& address) {
  dest_ = address;
  state_ = PS_INIT;
  failure_.reset();
  skipping_line_ = false;
  // What an earlier proxy said, up to a hang-up in the middle of a line, is no part of this reply.
  DropHeld();
  BufferInput(ShouldIssueConnect());
  return socket_->Connect(proxy_);
}

int AsyncHttpsProxySocket::Close() {
  state_ = PS_ERROR;
  headers_.clear();
  dest_.Clear();
  // What the proxy said is never the destination's to read.
  DropHeld();
  return socket_->Close();
}

TalkSocket::ConnState AsyncHttpsProxySocket::GetState() const {
  if (state_ < PS_TUNNEL) return CS_CONNECTING;
  return state_ == PS_TUNNEL ? CS_CONNECTED : CS_CLOSED;
}

HttpAuthResult AsyncHttpsProxySocket::HttpAuthenticate(std::string_view, const TalkSocketAddress&,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::string_view,
                                                       HttpAuthContext*&) {
  return HAR_ERROR;
}

void AsyncHttpsProxySocket::OnConnectEvent() {
  if (ShouldIssueConnect()) return SendRequest();
  state_ = PS_TUNNEL;
  ConnectEvent.Raise();
}

void AsyncHttpsProxySocket::OnCloseEvent(int error) {
  if (error != 0 || state_ != PS_WAIT_CLOSE) {
    state_ = PS_ERROR;
    return CloseEvent.Raise(error);
  }
  // The proxy ended its answer by closing: ask again on a new connection.
  state_ = PS_ERROR;
  Connect(dest_);
}

void AsyncHttpsProxySocket::SendRequest() {
  const std::string destination = dest_.ToString();
  const std::string request = "CONNECT " + destination + " HTTP/1.0\r\n" + "User-Agent: " + agent_ +
                              "\r\n" + "Host: " + dest_.IPAsString() + "\r\n" +
                              "Content-Length: 0\r\n"
                              "Proxy-Connection: Keep-Alive\r\n" +
                              headers_ + "\r\n";
  DirectSend(request);
  content_length_ = 0;
  state_ = PS_LEADER;
  expect_close_ = true;
  headers_.clear();
}

void AsyncHttpsProxySocket::ProcessInput(std::string& bytes, std::size_t& length) {
  std::size_t start = 0;
  std::size_t scan = 0;
  while (state_ < PS_TUNNEL && !failure_ && scan < length) {
    if (skipping_line_) {
      const std::size_t end = std::string_view(bytes.data(), length).find('\n', scan);
      skipping_line_ = end == std::string_view::npos;
      scan = skipping_line_ ? length : end + 1;
      start = scan;
      continue;
    }
    if (state_ == PS_SKIP_BODY) {
      const std::size_t skipped = std::min(length - scan, content_length_);
      scan += skipped;
      start = scan;
      content_length_ -= skipped;
      if (content_length_ == 0) EndResponse();
      continue;
    }
    if (bytes[scan++] != '\n') continue;
    std::string_view line(bytes.data() + start, scan - 1 - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = scan;
    ProcessLine(line);
  }
  // A line that fills the whole buffer would otherwise be dropped in the middle, and its rest read
  // as lines of its own: a header is skipped to its end, a status line is no HTTP that we speak.
  if (!failure_ && state_ < PS_TUNNEL && state_ != PS_SKIP_BODY && start == 0 &&
      length == bytes.size()) {
    if (state_ == PS_LEADER) {
      failure_ = 0;
    } else {
      skipping_line_ = true;
      start = length;
    }
  }
  if (failure_) return Error(*failure_);
  Consume(start);
  if (state_ == PS_TUNNEL) EnterTunnel();
}

void AsyncHttpsProxySocket::ProcessLine(std::string_view line) {
  if (line.empty()) {
    if (state_ == PS_SKIP_HEADERS) {
      if (content_length_ == 0) return EndResponse();
      state_ = PS_SKIP_BODY;
    } else if (state_ == PS_ERROR_HEADERS) {
      failure_ = defer_error_;
    } else if (state_ == PS_TUNNEL_HEADERS) {
      state_ = PS_TUNNEL;
    } else {
      failure_ = 0;
    }
    return;
  }
  if (state_ == PS_LEADER) {
    const auto code = StatusCode(line);
    if (!code) {
      failure_ = 0;
    } else if (*code == 407) {
      state_ = PS_AUTHENTICATE;
    } else if (*code == 200) {
      state_ = PS_TUNNEL_HEADERS;
    } else {
      defer_error_ = 0;
      state_ = PS_ERROR_HEADERS;
    }
    return;
  }
  if (state_ == PS_AUTHENTICATE && base::Contains(line, "Proxy-Authenticate:")) {
    defer_error_ = 0;
    state_ = PS_ERROR_HEADERS;
    unknown_mechanisms_.clear();
    return;
  }
  if (base::Contains(line, kContentLength)) {
    // Only a body to skip needs the length, and no answer here has one: a length that cannot be
    // read, or a header that only ends in the name, is no reason to refuse the tunnel.
    const auto count = ParseNumber(line.substr(std::min(line.size(), kContentLength.size())));
    if (count) content_length_ = *count;
  } else if (base::Contains(line, "Proxy-Connection: Keep-Alive")) {
    expect_close_ = false;
  }
}

void AsyncHttpsProxySocket::EndResponse() {
  if (!expect_close_) return SendRequest();
  state_ = PS_WAIT_CLOSE;
  socket_->Close();
  OnCloseEvent(0);
}

void AsyncHttpsProxySocket::Error(int error) {
  BufferInput(false);
  Close();
  SetError(error);
  CloseEvent.Raise(error);
}

AsyncSocksProxySocket::AsyncSocksProxySocket(std::unique_ptr<AsyncSocket> socket,
                                             TalkSocketAddress proxy, std::string user,
                                             std::string password)
    : BufferedReadAdapter(std::move(socket), kBufferSize),
      proxy_(std::move(proxy)),
      user_(std::move(user)),
      pass_(std::move(password)) {}

int AsyncSocksProxySocket::Connect(const TalkSocketAddress& address) {
  dest_ = address;
  state_ = SS_INIT;
  failure_.reset();
  DropHeld();
  BufferInput(true);
  return socket_->Connect(proxy_);
}

int AsyncSocksProxySocket::Close() {
  state_ = SS_ERROR;
  dest_.Clear();
  DropHeld();
  return socket_->Close();
}

TalkSocket::ConnState AsyncSocksProxySocket::GetState() const {
  if (state_ < SS_TUNNEL) return CS_CONNECTING;
  return state_ == SS_TUNNEL ? CS_CONNECTED : CS_CLOSED;
}

void AsyncSocksProxySocket::OnConnectEvent() {
  SendHello();
  if (failure_) Error(*failure_);
}

void AsyncSocksProxySocket::OnCloseEvent(int error) {
  state_ = SS_ERROR;
  CloseEvent.Raise(error);
}

void AsyncSocksProxySocket::ProcessInput(std::string& bytes, std::size_t& length) {
  while (state_ < SS_TUNNEL && !failure_) {
    const auto used = ParseReply(std::string_view(bytes).substr(0, length));
    if (!used) break;
    Consume(*used);
  }
  if (failure_) return Error(*failure_);
  if (state_ == SS_TUNNEL) EnterTunnel();
}

std::optional<std::size_t> AsyncSocksProxySocket::ParseReply(std::string_view bytes) {
  ByteBuffer reply(bytes, ORDER_NETWORK);
  std::uint8_t version = 0, code = 0;
  if (state_ == SS_HELLO) {
    if (!reply.ReadUInt8(version) || !reply.ReadUInt8(code)) return std::nullopt;
    // The proxy may only choose a method that the greeting offered.
    if (version == kSocksVersion && code == kUserPassword && OffersPassword()) {
      SendAuth();
    } else if (version == kSocksVersion && code == kNoAuthentication) {
      SendConnect();
    } else {
      failure_ = 0;
    }
    return bytes.size() - reply.Length();
  }
  if (state_ == SS_AUTH) {
    if (!reply.ReadUInt8(version) || !reply.ReadUInt8(code)) return std::nullopt;
    if (version == kUserPasswordVersion && code == kSucceeded) {
      SendConnect();
    } else {
      failure_ = 0;
    }
    return bytes.size() - reply.Length();
  }
  if (state_ != SS_CONNECT) {
    // The proxy spoke before it was asked.
    failure_ = 0;
    return std::nullopt;
  }
  std::uint8_t reserved = 0, type = 0, name_length = 0;
  std::uint16_t port = 0;
  std::string address;
  if (!reply.ReadUInt8(version) || !reply.ReadUInt8(code) || !reply.ReadUInt8(reserved) ||
      !reply.ReadUInt8(type)) {
    return std::nullopt;
  }
  if (version != kSocksVersion || code != kSucceeded) {
    failure_ = 0;
    return std::nullopt;
  }
  bool complete = false;
  if (type == kIPv4Address) {
    complete = reply.ReadBytes(address, 4);
  } else if (type == kDomainName) {
    complete = reply.ReadUInt8(name_length) && reply.ReadBytes(address, name_length);
  } else if (type == kIPv6Address) {
    complete = reply.ReadBytes(address, 16);
  } else {
    failure_ = 0;
    return std::nullopt;
  }
  if (!complete || !reply.ReadUInt16(port)) return std::nullopt;
  state_ = SS_TUNNEL;
  return bytes.size() - reply.Length();
}

void AsyncSocksProxySocket::SendHello() {
  ByteBuffer hello;
  hello.WriteUInt8(kSocksVersion);
  if (!OffersPassword()) {
    hello.WriteUInt8(1);
    hello.WriteUInt8(kNoAuthentication);
  } else {
    hello.WriteUInt8(2);
    hello.WriteUInt8(kNoAuthentication);
    hello.WriteUInt8(kUserPassword);
  }
  DirectSend(hello.Data());
  state_ = SS_HELLO;
}

void AsyncSocksProxySocket::SendAuth() {
  if (user_.size() > kLongestField || pass_.size() > kLongestField) {
    failure_ = 0;
    return;
  }
  ByteBuffer request;
  request.WriteUInt8(kUserPasswordVersion);
  request.WriteUInt8(static_cast<std::uint8_t>(user_.size()));
  request.WriteString(user_);
  request.WriteUInt8(static_cast<std::uint8_t>(pass_.size()));
  request.WriteString(pass_);
  DirectSend(request.Data());
  state_ = SS_AUTH;
}

void AsyncSocksProxySocket::SendConnect() {
  ByteBuffer request;
  request.WriteUInt8(kSocksVersion);
  request.WriteUInt8(kConnectCommand);
  request.WriteUInt8(0);
  if (!dest_.hostname().empty()) {
    if (dest_.hostname().size() > kLongestField) {
      failure_ = 0;
      return;
    }
    request.WriteUInt8(kDomainName);
    request.WriteUInt8(static_cast<std::uint8_t>(dest_.hostname().size()));
    request.WriteString(dest_.hostname());
  } else {
    const IpAddress ip = dest_.ip().value_or(IpAddress());
    request.WriteUInt8(ip.Family() == AddressFamily::kIPv4 ? kIPv4Address : kIPv6Address);
    for (const std::uint8_t byte : ip.Bytes()) request.WriteUInt8(byte);
  }
  request.WriteUInt16(dest_.port());
  DirectSend(request.Data());
  state_ = SS_CONNECT;
}

void AsyncSocksProxySocket::Error(int error) {
  BufferInput(false);
  Close();
  SetError(error);
  CloseEvent.Raise(error);
}

AsyncSocksProxyServerSocket::AsyncSocksProxyServerSocket(std::unique_ptr<AsyncSocket> socket)
    : AsyncProxyServerSocket(std::move(socket), kBufferSize) {
  BufferInput(true);
}

void AsyncSocksProxyServerSocket::ProcessInput(std::string&, std::size_t&) {
  throw NotSupported("ProcessInput");
}
void AsyncSocksProxyServerSocket::SendConnectResult(int, const TalkSocketAddress&) {
  throw NotSupported("SendConnectResult");
}
void AsyncSocksProxyServerSocket::DirectSend(const ByteBuffer&) {
  throw NotSupported("DirectSend");
}
void AsyncSocksProxyServerSocket::HandleHello(ByteBuffer&) { throw NotSupported("HandleHello"); }
void AsyncSocksProxyServerSocket::SendHelloReply(int) { throw NotSupported("SendHelloReply"); }
void AsyncSocksProxyServerSocket::HandleAuth(ByteBuffer&) { throw NotSupported("HandleAuth"); }
void AsyncSocksProxyServerSocket::SendAuthReply(int) { throw NotSupported("SendAuthReply"); }
void AsyncSocksProxyServerSocket::HandleConnect(ByteBuffer&) {
  throw NotSupported("HandleConnect");
}
void AsyncSocksProxyServerSocket::Error(int) { throw NotSupported("Error"); }

}  // namespace xmpp
