#include "xmpp/sockets/packet_sockets.h"

#include <cerrno>
#include <cstring>

#include "xmpp/base/talk_thread.h"
#include "xmpp/sockets/proxy_sockets.h"
#include "xmpp/sockets/socket_adapters.h"

namespace xmpp {
namespace {

// Room to read a little past a whole packet.
constexpr std::size_t kInputBufferSize = AsyncTCPSocket::BUF_SIZE + 2;
constexpr int kListenBacklog = 16;
constexpr int kHighestPort = 65535;

}  // namespace

std::unique_ptr<AsyncTCPSocket> AsyncTCPSocket::Create(std::unique_ptr<AsyncSocket> socket,
                                                       const TalkSocketAddress& bind_address,
                                                       const TalkSocketAddress& remote_address) {
  if (socket->Bind(bind_address) < 0 || socket->Connect(remote_address) < 0) return nullptr;
  return std::make_unique<AsyncTCPSocket>(std::move(socket), false);
}

AsyncTCPSocket::AsyncTCPSocket(std::unique_ptr<AsyncSocket> socket, bool listen, bool pseudo_tls)
    : WrappingPacketSocket(std::move(socket)),
      listen_(listen),
      pseudo_tls_(pseudo_tls),
      inbuf_(kInputBufferSize, '\0'),
      outbuf_(BUF_SIZE, '\0') {
  listening_ += socket_->ReadEvent.Subscribe([this] { OnReadEvent(); });
  listening_ += socket_->CloseEvent.Subscribe([this](int error) { SignalClose(error); });
  listening_ += socket_->ConnectEvent.Subscribe([this] { SignalConnect(); });
  listening_ += socket_->WriteEvent.Subscribe([this] { OnWriteEvent(); });
}

int AsyncTCPSocket::Send(std::string_view bytes) {
  if (bytes.size() > MAX_PACKET_SIZE) {
    socket_->SetError(EMSGSIZE);
    return -1;
  }
  const int count = static_cast<int>(bytes.size());
  if (outpos_ != 0) return count;
  outbuf_[0] = static_cast<char>(bytes.size() >> 8);
  outbuf_[1] = static_cast<char>(bytes.size() & 0xFF);
  bytes.copy(outbuf_.data() + PKT_LEN_SIZE, bytes.size());
  outpos_ = bytes.size() + PKT_LEN_SIZE;
  const int flushed = Flush();
  if (flushed > 0) return count;
  outpos_ = 0;
  return flushed;
}

int AsyncTCPSocket::SendRaw(std::string_view bytes) {
  if (bytes.size() + outpos_ > outsize_) {
    socket_->SetError(EMSGSIZE);
    return -1;
  }
  outpos_ += bytes.copy(outbuf_.data() + outpos_, bytes.size());
  return Flush();
}

int AsyncTCPSocket::SendTo(std::string_view bytes, const TalkSocketAddress& address) {
  if (address.Equals(socket_->GetRemoteAddress())) return Send(bytes);
  socket_->SetError(ENOTCONN);
  return -1;
}

AsyncPacketSocket::State AsyncTCPSocket::GetState() const {
  switch (socket_->GetState()) {
    case TalkSocket::CS_CONNECTING:
      return listen_ ? STATE_BOUND : STATE_CONNECTING;
    case TalkSocket::CS_CONNECTED:
      return STATE_CONNECTED;
    default:
      return STATE_CLOSED;
  }
}

int AsyncTCPSocket::Flush() {
  const int sent = socket_->Send(std::string_view(outbuf_).substr(0, outpos_));
  if (sent <= 0) return sent;
  const auto count = static_cast<std::size_t>(sent);
  if (count > outpos_) return -1;
  outpos_ -= count;
  std::memmove(outbuf_.data(), outbuf_.data() + count, outpos_);
  return sent;
}

void AsyncTCPSocket::OnWriteEvent() {
  if (outpos_ > 0) Flush();
}

void AsyncTCPSocket::OnReadEvent() {
  if (listen_) {
    TalkSocketAddress address;
    std::unique_ptr<AsyncSocket> accepted = socket_->Accept(address);
    if (!accepted) return;
    if (pseudo_tls_) accepted = std::make_unique<AsyncSSLServerSocket>(std::move(accepted));
    AsyncSocket& stream = *accepted;
    const auto connection = std::make_shared<AsyncTCPSocket>(std::move(accepted), false);
    SignalNewConnection(connection);
    // Whatever came with the connection is read now; `connection` keeps it alive till then.
    stream.ReadEvent.Raise();
    return;
  }
  const std::weak_ptr<int> alive = alive_;
  // A stream raises one event for whatever came at once, so a read that filled all the room there
  // was may have left more behind: read on until one falls short.
  for (std::size_t room = insize_ - inpos_;; room = insize_ - inpos_) {
    const int received = socket_->Recv(std::span(inbuf_).subspan(inpos_, room));
    if (received < 0) return;
    inpos_ += static_cast<std::size_t>(received);
    ProcessInput();
    if (alive.expired()) return;
    if (inpos_ >= insize_) inpos_ = 0;
    if (received == 0 || static_cast<std::size_t>(received) < room) return;
  }
}

void AsyncTCPSocket::ProcessInput() {
  const TalkSocketAddress remote = socket_->GetRemoteAddress();
  const std::weak_ptr<int> alive = alive_;
  std::size_t start = 0;
  while (inpos_ - start >= PKT_LEN_SIZE) {
    const auto* prefix = reinterpret_cast<const std::uint8_t*>(inbuf_.data() + start);
    const std::size_t length = (std::size_t{prefix[0]} << 8) | prefix[1];
    if (inpos_ - start < PKT_LEN_SIZE + length) break;
    // Framed in place: nothing that a reader may call touches the input buffer.
    const std::string_view packet = std::string_view(inbuf_).substr(start + PKT_LEN_SIZE, length);
    start += PKT_LEN_SIZE + length;
    SignalReadPacket({packet, static_cast<std::uint32_t>(length), remote});
    if (alive.expired()) return;
  }
  std::memmove(inbuf_.data(), inbuf_.data() + start, inpos_ - start);
  inpos_ -= start;
}

std::unique_ptr<AsyncUDPSocket> AsyncUDPSocket::Create(std::unique_ptr<AsyncSocket> socket,
                                                       const TalkSocketAddress& bind_address) {
  if (socket->Bind(bind_address) < 0) return nullptr;
  return std::make_unique<AsyncUDPSocket>(std::move(socket));
}

std::unique_ptr<AsyncUDPSocket> AsyncUDPSocket::Create(SocketFactory& factory,
                                                       const TalkSocketAddress& bind_address) {
  std::unique_ptr<AsyncSocket> socket = factory.CreateAsyncSocket(SocketType::kDatagram);
  if (!socket) return nullptr;
  return Create(std::move(socket), bind_address);
}

AsyncUDPSocket::AsyncUDPSocket(std::unique_ptr<AsyncSocket> socket)
    : WrappingPacketSocket(std::move(socket)), buf_(BUF_SIZE, '\0') {
  listening_ = socket_->ReadEvent.Subscribe([this] { OnReadEvent(); });
}

void AsyncUDPSocket::OnReadEvent() {
  const std::weak_ptr<int> alive = alive_;
  TalkSocketAddress sender;
  for (int size = 0; (size = socket_->RecvFrom(buf_, sender)) > 0;) {
    const auto length = static_cast<std::size_t>(size);
    SignalReadPacket(
        {std::string_view(buf_).substr(0, length), static_cast<std::uint32_t>(length), sender});
    if (alive.expired()) return;
  }
}

BasicPacketSocketFactory::BasicPacketSocketFactory() : thread_(TalkThread::Current()) {}

SocketFactory* BasicPacketSocketFactory::socket_factory() const {
  if (!thread_) return socket_factory_;
  return thread_->socketserver();
}

int BasicPacketSocketFactory::BindSocket(TalkSocket& socket, const TalkSocketAddress& local_address,
                                         int min_port, int max_port) {
  if (min_port == 0 && max_port == 0) return socket.Bind(local_address);
  // A number that is no port would otherwise wrap round to another port, or to any port.
  if (min_port < 0 || max_port > kHighestPort) {
    socket.SetError(EINVAL);
    return -1;
  }
  int result = -1;
  for (int port = min_port; port <= max_port && result < 0; ++port) {
    TalkSocketAddress address = local_address;
    address.SetPort(static_cast<std::uint16_t>(port));
    result = socket.Bind(address);
  }
  return result;
}

std::unique_ptr<AsyncPacketSocket> BasicPacketSocketFactory::CreateUdpSocket(
    const TalkSocketAddress& address, int min_port, int max_port) {
  SocketFactory* factory = socket_factory();
  if (!factory) return nullptr;
  std::unique_ptr<AsyncSocket> socket = factory->CreateAsyncSocket(SocketType::kDatagram);
  if (!socket || BindSocket(*socket, address, min_port, max_port) < 0) return nullptr;
  return std::make_unique<AsyncUDPSocket>(std::move(socket));
}

std::unique_ptr<AsyncPacketSocket> BasicPacketSocketFactory::CreateServerTcpSocket(
    const TalkSocketAddress& local_address, int min_port, int max_port, bool ssl) {
  SocketFactory* factory = socket_factory();
  if (!factory) return nullptr;
  std::unique_ptr<AsyncSocket> socket = factory->CreateAsyncSocket(SocketType::kStream);
  if (!socket || BindSocket(*socket, local_address, min_port, max_port) < 0 ||
      socket->Listen(kListenBacklog) < 0) {
    return nullptr;
  }
  socket->SetOption(TalkSocket::OPT_NODELAY, 1);
  return std::make_unique<AsyncTCPSocket>(std::move(socket), true, ssl);
}

std::unique_ptr<AsyncPacketSocket> BasicPacketSocketFactory::CreateClientTcpSocket(
    const TalkSocketAddress& local_address, const TalkSocketAddress& remote_address,
    const ProxyInfo& proxy_info, const std::string& user_agent, bool ssl) {
  SocketFactory* factory = socket_factory();
  if (!factory) return nullptr;
  std::unique_ptr<AsyncSocket> socket = factory->CreateAsyncSocket(SocketType::kStream);
  if (!socket || BindSocket(*socket, local_address, 0, 0) < 0) return nullptr;
  if (proxy_info.type == PROXY_HTTPS) {
    socket =
        std::make_unique<AsyncHttpsProxySocket>(std::move(socket), user_agent, proxy_info.address,
                                                proxy_info.username, proxy_info.password);
  } else if (proxy_info.type == PROXY_SOCKS5) {
    socket = std::make_unique<AsyncSocksProxySocket>(std::move(socket), proxy_info.address,
                                                     proxy_info.username, proxy_info.password);
  }
  if (ssl) socket = std::make_unique<AsyncSSLSocket>(std::move(socket));
  if (socket->Connect(remote_address) < 0) return nullptr;
  socket->SetOption(TalkSocket::OPT_NODELAY, 1);
  return std::make_unique<AsyncTCPSocket>(std::move(socket), false);
}

}  // namespace xmpp
