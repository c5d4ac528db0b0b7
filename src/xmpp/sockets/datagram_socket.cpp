#include "xmpp/sockets/datagram_socket.h"

#include <fcntl.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <future>
#include <thread>

#include "xmpp/base/talk_thread.h"

namespace xmpp {
namespace {

using asio::ip::udp;

// Where GetRemoteAddress points, since a datagram socket has no peer.
const TalkSocketAddress kNoPeer(IpAddress(0x0A000002), 40001);

bool IsIPv4(const TalkSocketAddress& address) {
  return address.ip().value_or(IpAddress()).Family() == AddressFamily::kIPv4;
}

// For an IPv4 address, or one with no IP, which is any.
udp::endpoint ToEndpoint(const TalkSocketAddress& address) {
  const IpAddress ip = address.ip().value_or(IpAddress());
  return {asio::ip::address_v4(TalkSocketAddress::IpAddressToIP(ip)), address.port()};
}

TalkSocketAddress ToAddress(const udp::endpoint& endpoint) {
  return {IpAddress(endpoint.address().to_v4().to_uint()), endpoint.port()};
}

}  // namespace

// The system's socket and its thread. Every member is the thread's; other threads call in through
// Run, which waits, or post.
class TalkPhysicalSocket::Link {
 public:
  using Received = std::function<void(std::unique_ptr<UdpSocketReadEvent>)>;
  using Failed = std::function<void(int error)>;

  Link(Received received, Failed failed)
      : received_(std::move(received)), failed_(std::move(failed)) {
    socket_.open(udp::v4());
    fcntl(socket_.native_handle(), F_SETFD, FD_CLOEXEC);
    thread_ = std::thread([this] { io_.run(); });
  }

  ~Link() {
    asio::post(io_, [this] {
      asio::error_code ignored;
      socket_.close(ignored);
      io_.stop();
    });
    thread_.join();
  }

  asio::error_code Bind(const udp::endpoint& endpoint) {
    return Run([&] {
      asio::error_code error;
      socket_.bind(endpoint, error);
      if (!error) StartReceiving();
      return error;
    });
  }

  std::optional<udp::endpoint> LocalEndpoint() {
    return Run([&]() -> std::optional<udp::endpoint> {
      asio::error_code error;
      const udp::endpoint local = socket_.local_endpoint(error);
      if (error || local.port() == 0) return std::nullopt;
      return local;
    });
  }

  void SendTo(std::string_view bytes, const udp::endpoint& destination) {
    asio::post(io_, [this, bytes = std::string(bytes), destination]() mutable {
      SendSocketEventArgsPool& pool = SocketPools::Get().sendSocketEventArgsPool_;
      std::unique_ptr<SocketEventArgs> record = pool.Pop();
      record->buffer = std::move(bytes);
      record->offset = 0;
      record->count = record->buffer.size();
      SocketEventArgs& sending = *record;
      socket_.async_send_to(
          asio::buffer(sending.buffer), destination,
          [this, record = std::move(record)](asio::error_code, std::size_t) mutable {
            SocketPools::Get().sendSocketEventArgsPool_.Push(std::move(record));
            StartReceiving();
          });
    });
  }

 private:
  template <class F>
  std::invoke_result_t<F> Run(F work) {
    std::packaged_task<std::invoke_result_t<F>()> task(std::move(work));
    auto result = task.get_future();
    asio::post(io_, [&task] { task(); });
    return result.get();
  }

  void StartReceiving() {
    if (receiving_) return;
    receiving_ = true;
    Receive();
  }

  // One receive is outstanding until the socket closes.
  void Receive() {
    std::unique_ptr<SocketEventArgs> record = SocketPools::Get().readSocketEventArgsPool_.Pop();
    SocketEventArgs& receiving = *record;
    socket_.async_receive_from(
        asio::buffer(receiving.buffer.data() + receiving.offset, receiving.count), sender_,
        [this, record = std::move(record)](asio::error_code error, std::size_t count) mutable {
          if (!socket_.is_open() || error == asio::error::operation_aborted) return;
          if (error) {
            failed_(error.value());
          } else if (count > 0) {
            auto datagram = SocketPools::Get().udpSocketReadEventArgsPool_.Pop();
            datagram->Data.assign(record->buffer.data() + record->offset, count);
            datagram->IP = sender_.address().to_v4().to_uint();
            datagram->Port = sender_.port();
            received_(std::move(datagram));
          }
          SocketPools::Get().readSocketEventArgsPool_.Push(std::move(record));
          Receive();
        });
  }

  Received received_;
  Failed failed_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> keep_running_{io_.get_executor()};
  udp::socket socket_{io_};
  udp::endpoint sender_;
  bool receiving_ = false;
  std::thread thread_;
};

TalkPhysicalSocket::TalkPhysicalSocket(PhysicalSocketServer* server, AddressFamily family)
    : family_(family), ss_(server), m_currentThread(TalkThread::RequireCurrent()) {}

TalkPhysicalSocket::~TalkPhysicalSocket() { Close(); }

bool TalkPhysicalSocket::Create(AddressFamily family, SocketType) {
  family_ = family;
  if (s_) return true;
  s_ = std::make_unique<Link>(
      [this](std::unique_ptr<UdpSocketReadEvent> datagram) { OnReceived(std::move(datagram)); },
      [this](int error) { m_currentThread.Post(this, MSG_CLOSE, MakePayload(error)); });
  return true;
}

int TalkPhysicalSocket::Bind(const TalkSocketAddress& address) {
  int error = !s_ ? ENOTSOCK : IsIPv4(address) ? 0 : EAFNOSUPPORT;
  if (error == 0) error = s_->Bind(ToEndpoint(address)).value();
  if (error == 0) return 0;
  SetError(error);
  return -1;
}

TalkSocketAddress TalkPhysicalSocket::GetLocalAddress() const {
  if (!s_) return {};
  const auto local = s_->LocalEndpoint();
  return local ? ToAddress(*local) : TalkSocketAddress();
}

TalkSocketAddress TalkPhysicalSocket::GetRemoteAddress() const { return kNoPeer; }

int TalkPhysicalSocket::Connect(const TalkSocketAddress&) {
  state_ = CS_CONNECTING;
  return 0;
}

int TalkPhysicalSocket::SendTo(std::string_view bytes, const TalkSocketAddress& address) {
  if (!s_) return -1;
  if (address.ip() && IsIPv4(address)) s_->SendTo(bytes, ToEndpoint(address));
  return 1;
}

int TalkPhysicalSocket::RecvFrom(std::span<char> buffer, TalkSocketAddress& address) {
  std::unique_ptr<UdpSocketReadEvent> datagram;
  {
    const std::lock_guard lock(queue_mutex_);
    if (queue_.empty()) return 0;
    datagram = std::move(queue_.front());
    queue_.pop_front();
  }
  const std::size_t count = datagram->Data.copy(buffer.data(), buffer.size());
  address = TalkSocketAddress(IpAddress(datagram->IP), datagram->Port);
  SocketPools::Get().udpSocketReadEventArgsPool_.Push(std::move(datagram));
  return static_cast<int>(count);
}

int TalkPhysicalSocket::Close() {
  s_.reset();
  {
    const std::lock_guard lock(queue_mutex_);
    queue_.clear();
  }
  m_currentThread.Clear(this);
  state_ = CS_CLOSED;
  return 0;
}

int TalkPhysicalSocket::Listen(int) { throw NotSupported("Listen"); }
std::unique_ptr<AsyncSocket> TalkPhysicalSocket::Accept(TalkSocketAddress&) {
  throw NotSupported("Accept");
}
int TalkPhysicalSocket::EstimateMTU(std::uint16_t&) { throw NotSupported("EstimateMTU"); }
int TalkPhysicalSocket::GetOption(Option, int&) { throw NotSupported("GetOption"); }
int TalkPhysicalSocket::SetOption(Option, int) { throw NotSupported("SetOption"); }

void TalkPhysicalSocket::OnReceived(std::unique_ptr<UdpSocketReadEvent> datagram) {
  {
    const std::lock_guard lock(queue_mutex_);
    queue_.push_back(std::move(datagram));
  }
  m_currentThread.Post(this, MSG_READ);
}

void TalkPhysicalSocket::OnMessage(Message& message) {
  switch (message.messageID) {
    case MSG_READ:
      ReadEvent.Raise();
      break;
    case MSG_CONNECT:
      ConnectEvent.Raise();
      break;
    case MSG_CLOSE:
      CloseEvent.Raise(message.Data<int>());
      break;
  }
}

}  // namespace xmpp
