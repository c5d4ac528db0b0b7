/*
 * Carries a TCP connection for a thread that must not block: asio does the work on a second
 * thread, and the results come back as messages on the owner's queue, where OnMessage turns them
 * into events. Bytes to send are copied into the link's queue, while received bytes wait in a
 * staging buffer until the owner collects them with Recv. A listening socket works the same way,
 * with accepted descriptors in place of bytes. Bind comes before Listen and may come before
 * Connect. Close joins the helper thread and then clears the messages it posted.
 */
#include "xmpp/base/physical_socket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>

#include "xmpp/base/talk_thread.h"

namespace xmpp {

using asio::ip::tcp;

tcp::endpoint ToEndpoint(const IpAddress& ip, std::uint16_t port) {
  return {asio::ip::make_address(ip.ToString()), port};
}

IpAddress FromEndpoint(const tcp::endpoint& endpoint) {
  const asio::ip::address& address = endpoint.address();
  if (address.is_v4()) return IpAddress(address.to_v4().to_uint());
  const auto bytes = address.to_v6().to_bytes();
  return IpAddress(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
}

// Asks the system by descriptor, so the owner's thread need not touch the asio socket, which
// belongs to the link's.
std::optional<tcp::endpoint> LocalEndpoint(int descriptor) {
  tcp::endpoint local;
  socklen_t size = static_cast<socklen_t>(local.capacity());
  if (descriptor < 0 || ::getsockname(descriptor, local.data(), &size) != 0) return std::nullopt;
  local.resize(size);
  return local;
}

void CloseOnExec(int descriptor) {
  // A browser that the game starts would inherit the connection, and keep it open past a logout.
  fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

// The platform socket and its thread. The public operations are for the owner's thread; the
// private ones, and every member but the staged bytes, belong to the link's.
class PhysicalSocket::Link {
 public:
  // Connects from `bound`, when it is a descriptor, which the link then owns.
  Link(TalkThread& owner, MessageHandler& handler, const tcp::endpoint& endpoint, int bound,
       bool no_delay)
      : owner_(owner), handler_(handler), no_delay_(no_delay) {
    if (bound >= 0) {
      socket_.assign(endpoint.protocol(), bound);
    } else {
      socket_.open(endpoint.protocol());
      CloseOnExec(socket_.native_handle());
    }
    socket_.async_connect(endpoint, [this](asio::error_code error) { OnConnected(error); });
    thread_ = std::thread([this] { io_.run(); });
  }

  // Over a connection that is already made, which the link then owns.
  Link(TalkThread& owner, MessageHandler& handler, const tcp::endpoint& remote, int connected,
       bool no_delay, std::true_type /*connected*/)
      : owner_(owner), handler_(handler), no_delay_(no_delay) {
    socket_.assign(remote.protocol(), connected);
    asio::post(io_, [this] { Prepare(); });
    thread_ = std::thread([this] { io_.run(); });
  }

  int Descriptor() { return socket_.native_handle(); }

  // Goes behind the sends already asked for, so that last words still leave.
  ~Link() {
    asio::post(io_, [this] { io_.stop(); });
    // After the join the link posts nothing more to the handler.
    thread_.join();
  }

  void Send(std::string_view bytes) {
    asio::post(io_, [this, bytes = std::string(bytes)] {
      // Text still in outgoing_ means that Transmit is waiting for the socket and will take the
      // new bytes along; calling it again would start a second wait.
      const bool idle = outgoing_.empty();
      outgoing_ += bytes;
      if (idle) Transmit();
    });
  }

  std::size_t TakeStaged(std::span<char> buffer) {
    const std::lock_guard lock(staged_mutex_);
    const std::size_t count = staged_.copy(buffer.data(), buffer.size());
    const bool was_full = staged_.size() == max_buffer_size;
    staged_.erase(0, count);
    // A full buffer had stopped the reading, so the first bytes taken start it again. When none
    // were taken there is still no room to read into.
    if (was_full && count > 0) asio::post(io_, [this] { Receive(); });
    return count;
  }

 private:
  void OnConnected(asio::error_code error) {
    if (!error) error = Prepare();
    if (error) return PostClose(error);
    owner_.Post(&handler_, MSG_CONNECT);
  }

  asio::error_code Prepare() {
    asio::error_code error;
    // Stanzas are small and each is awaited: never hold one back to fill a packet.
    socket_.set_option(tcp::no_delay(no_delay_), error);
    // Lets write_some report would_block where it would otherwise hold up the link's thread.
    if (!error) socket_.non_blocking(true, error);
    if (error) PostClose(error);
    if (!error) Receive();
    return error;
  }

  // Asks for no more than the free room. Meanwhile the owner can only shrink staged_, so what
  // arrives fits: with 100 bytes free, at most 100 are appended.
  void Receive() {
    // Asio does not run the handler inside this call, so OnReceived cannot run into the lock held
    // here.
    const std::lock_guard lock(staged_mutex_);
    socket_.async_read_some(
        asio::buffer(incoming_, max_buffer_size - staged_.size()),
        [this](asio::error_code error, std::size_t count) { OnReceived(error, count); });
  }

  void OnReceived(asio::error_code error, std::size_t count) {
    // An orderly end gives 0, unless a send failed earlier: Transmit then shut the receiving side
    // itself, and the close carries that send's error.
    if (error) return PostClose(error == asio::error::eof ? send_error_ : error);
    bool full = false;
    {
      const std::lock_guard lock(staged_mutex_);
      staged_.append(incoming_.data(), count);
      full = staged_.size() == max_buffer_size;
    }
    owner_.Post(&handler_, MSG_READ);
    // With no read running, the system's own buffer fills and TCP slows the peer until TakeStaged
    // makes room.
    if (!full) Receive();
  }

  // Writes until all is gone or the socket takes no more. If 4 of 10 bytes go out, sent_ is 4 and
  // the next write begins there. After would_block the text stays in outgoing_, which keeps Send
  // from calling this again.
  void Transmit() {
    asio::error_code error;
    while (sent_ < outgoing_.size() && !error) {
      sent_ += socket_.write_some(asio::buffer(outgoing_) + sent_, error);
    }
    if (error == asio::error::would_block) {
      socket_.async_wait(tcp::socket::wait_write, [this](asio::error_code) { Transmit(); });
      return;
    }
    outgoing_.clear();
    sent_ = 0;
    // Only the first failure is kept and shuts the receiving side.
    if (!error || send_error_) return;
    // The receiving side reports the failure, once it has read what the peer said before it.
    send_error_ = error;
    socket_.shutdown(tcp::socket::shutdown_receive, error);
  }

  void PostClose(asio::error_code error) {
    owner_.Post(&handler_, MSG_CLOSE, MakePayload(error.value()));
  }

  TalkThread& owner_;
  MessageHandler& handler_;
  const bool no_delay_;
  asio::io_context io_;
  // Keeps run from returning while no operation is pending, as when staged_ is full and nothing is
  // being sent; later posts would find no thread.
  asio::executor_work_guard<asio::io_context::executor_type> keep_running_{io_.get_executor()};
  tcp::socket socket_{io_};
  std::array<char, max_buffer_size> incoming_;
  std::mutex staged_mutex_;
  std::string staged_;
  std::string outgoing_;
  // How much of outgoing_ the socket has taken; 0 whenever outgoing_ is empty.
  std::size_t sent_ = 0;
  asio::error_code send_error_;
  std::thread thread_;
};

// Takes connections on the link's thread, and keeps them until the owner accepts them.
class PhysicalSocket::Acceptor {
 public:
  struct Connection {
    int descriptor;
    tcp::endpoint remote;
  };

  Acceptor(TalkThread& owner, MessageHandler& handler) : owner_(owner), handler_(handler) {}

  ~Acceptor() {
    if (thread_.joinable()) {
      asio::post(io_, [this] { io_.stop(); });
      thread_.join();
    }
    // Connections that nobody accepted are still owned here, as bare descriptors.
    for (const Connection& waiting : waiting_) ::close(waiting.descriptor);
  }

  // Owns `bound` from here on.
  asio::error_code Listen(int bound, const tcp::endpoint& local, int backlog) {
    asio::error_code error;
    // Once assigned, the descriptor is closed by acceptor_, also when listen fails.
    acceptor_.assign(local.protocol(), bound, error);
    if (error) {
      ::close(bound);
      return error;
    }
    acceptor_.listen(backlog, error);
    if (error) return error;
    AcceptNext();
    thread_ = std::thread([this] { io_.run(); });
    return {};
  }

  std::optional<Connection> Take() {
    const std::lock_guard lock(mutex_);
    if (waiting_.empty()) return std::nullopt;
    const Connection oldest = waiting_.front();
    waiting_.pop_front();
    return oldest;
  }

 private:
  void AcceptNext() {
    acceptor_.async_accept([this](asio::error_code error, tcp::socket peer) {
      if (error == asio::error::operation_aborted) return;
      if (error) {
        // Out of descriptors, most likely: the socket says so once and takes no more.
        owner_.Post(&handler_, MSG_CLOSE, MakePayload(error.value()));
        return;
      }
      // Fails when the peer has already gone. That connection is dropped but the owner is still
      // told, so Accept may find nothing waiting.
      const tcp::endpoint remote = peer.remote_endpoint(error);
      if (!error) {
        CloseOnExec(peer.native_handle());
        const std::lock_guard lock(mutex_);
        // Released from this io_context, as the accepted socket's link assigns it to its own.
        waiting_.push_back({peer.release(), remote});
      }
      owner_.Post(&handler_, MSG_READ);
      AcceptNext();
    });
  }

  TalkThread& owner_;
  MessageHandler& handler_;
  asio::io_context io_;
  tcp::acceptor acceptor_{io_};
  std::mutex mutex_;
  std::deque<Connection> waiting_;
  std::thread thread_;
};

PhysicalSocket::PhysicalSocket() : owner_(TalkThread::RequireCurrent()) {}

// Connected from the start, so no ConnectEvent follows.
PhysicalSocket::PhysicalSocket(int connected, TalkSocketAddress remote)
    : owner_(TalkThread::RequireCurrent()), remote_(std::move(remote)), state_(CS_CONNECTED) {
  MessageHandler& handler = *this;
  link_ = std::make_unique<Link>(owner_, handler,
                                 ToEndpoint(remote_.ip().value_or(IpAddress()), remote_.port()),
                                 connected, no_delay_, std::true_type());
  descriptor_ = connected;
}

PhysicalSocket::~PhysicalSocket() { Close(); }

int PhysicalSocket::Fail(int error) {
  error_ = error;
  return -1;
}

void PhysicalSocket::ReleaseBound() {
  if (bound_ >= 0) ::close(bound_);
  bound_ = -1;
}

int PhysicalSocket::Bind(const TalkSocketAddress& address) {
  if (link_ || acceptor_) return Fail(EISCONN);
  ReleaseBound();
  const tcp::endpoint local = ToEndpoint(address.ip().value_or(IpAddress()), address.port());
  const int bound = ::socket(local.protocol().family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (bound < 0) return Fail(errno);
  // A server that is started again takes its port back while the connections that it last had
  // linger in TIME-WAIT. A port that another socket listens on stays refused, and a connection
  // from a bound port still cannot take the place of one that lingers.
  const int reuse = 1;
  ::setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  if (::bind(bound, local.data(), static_cast<socklen_t>(local.size())) != 0) {
    // Saved, as close may overwrite errno.
    const int error = errno;
    ::close(bound);
    return Fail(error);
  }
  bound_ = bound;
  descriptor_ = bound;
  return 0;
}

int PhysicalSocket::Listen(int backlog) {
  if (bound_ < 0) return Fail(EDESTADDRREQ);
  const std::optional<tcp::endpoint> local = LocalEndpoint(bound_);
  if (!local) return Fail(errno);
  MessageHandler& handler = *this;
  acceptor_ = std::make_unique<Acceptor>(owner_, handler);
  // The descriptor passes to the acceptor even when this fails, so bound_ must let go of it first.
  const asio::error_code error = acceptor_->Listen(std::exchange(bound_, -1), *local, backlog);
  if (error) {
    acceptor_.reset();
    descriptor_ = -1;
    return Fail(error.value());
  }
  // A listening socket stays in this state, in which Send gives 0.
  state_ = CS_CONNECTING;
  return 0;
}

std::unique_ptr<AsyncSocket> PhysicalSocket::Accept(TalkSocketAddress& address) {
  if (!acceptor_) return nullptr;
  const auto connection = acceptor_->Take();
  if (!connection) return nullptr;
  const auto& remote = connection->remote;
  address = TalkSocketAddress(FromEndpoint(remote), remote.port());
  return std::unique_ptr<AsyncSocket>(new PhysicalSocket(connection->descriptor, address));
}

TalkSocketAddress PhysicalSocket::GetLocalAddress() const {
  const std::optional<tcp::endpoint> local = LocalEndpoint(descriptor_);
  if (!local) return {};
  return {FromEndpoint(*local), local->port()};
}

int PhysicalSocket::GetOption(Option option, int& value) {
  if (option != OPT_NODELAY) throw NotSupported("GetOption");
  value = no_delay_ ? 1 : 0;
  return 0;
}

int PhysicalSocket::SetOption(Option option, int value) {
  // Read when a link is made, so a change reaches the next connection and not the present one.
  // Other options are ignored and still give 0.
  if (option == OPT_NODELAY) no_delay_ = value != 0;
  return 0;
}

int PhysicalSocket::Connect(const TalkSocketAddress& address) {
  // The address that Bind took stays for the connection.
  const int bound = std::exchange(bound_, -1);
  // Would close the bound descriptor too, had it not been taken out above. It also clears old
  // messages, so it must precede the posts below.
  Close();
  remote_ = address;
  state_ = CS_CONNECTING;
  if (!address.ip()) {
    if (bound >= 0) ::close(bound);
    // Posted, so that the failure arrives as a CloseEvent after Connect has returned.
    owner_.Post(this, MSG_CLOSE, MakePayload(EHOSTUNREACH));
    return 0;
  }
  try {
    MessageHandler& handler = *this;
    link_ = std::make_unique<Link>(owner_, handler, ToEndpoint(*address.ip(), address.port()),
                                   bound, no_delay_);
    descriptor_ = link_->Descriptor();
  } catch (const std::system_error& error) {
    // Out of descriptors or threads, or no network of that family.
    owner_.Post(this, MSG_CLOSE, MakePayload(error.code().value()));
  }
  return 0;
}

int PhysicalSocket::Send(std::string_view bytes) {
  // In this state link_ is set: Close ends both together.
  if (state_ != CS_CONNECTED) return 0;
  link_->Send(bytes);
  // Counts the bytes as taken, not as sent; a failure shows later in CloseEvent.
  return static_cast<int>(bytes.size());
}

int PhysicalSocket::Recv(std::span<char> buffer) {
  // 0 means that nothing is staged, not that the connection has ended. Bytes left when the peer
  // ends can still be read until Close.
  return link_ ? static_cast<int>(link_->TakeStaged(buffer)) : 0;
}

int PhysicalSocket::Close() {
  // The threads end before the messages are cleared; one posted after that would reach a closed
  // socket, or one already destroyed.
  link_.reset();
  acceptor_.reset();
  ReleaseBound();
  descriptor_ = -1;
  owner_.Clear(this);
  state_ = CS_CLOSED;
  return 0;
}

int PhysicalSocket::SendTo(std::string_view, const TalkSocketAddress&) {
  throw NotSupported("SendTo");
}
int PhysicalSocket::RecvFrom(std::span<char>, TalkSocketAddress&) {
  throw NotSupported("RecvFrom");
}
int PhysicalSocket::EstimateMTU(std::uint16_t&) { throw NotSupported("EstimateMTU"); }

void PhysicalSocket::OnMessage(Message& message) {
  switch (message.messageID) {
    case MSG_READ:
      ReadEvent.Raise();
      break;
    case MSG_CONNECT:
      // Set before the event, so that a subscriber may send at once.
      state_ = CS_CONNECTED;
      ConnectEvent.Raise();
      break;
    case MSG_CLOSE:
      state_ = CS_CLOSED;
      // link_ is kept, so a subscriber can still read what is staged.
      error_ = message.Data<int>();
      CloseEvent.Raise(message.Data<int>());
      break;
  }
}

}  // namespace xmpp
