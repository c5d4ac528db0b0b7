#include "xmpp/base/physical_socket.h"

#include <fcntl.h>

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

#include "xmpp/base/talk_thread.h"

namespace xmpp {

using asio::ip::tcp;

// The platform socket and its thread. The public operations are for the owner's thread; the
// private ones, and every member but the staged bytes, belong to the link's.
class PhysicalSocket::Link {
 public:
  Link(TalkThread& owner, MessageHandler& handler, const IpAddress& ip, std::uint16_t port)
      : owner_(owner), handler_(handler) {
    const tcp::endpoint endpoint(asio::ip::make_address(ip.ToString()), port);
    socket_.open(endpoint.protocol());
    // A browser that the game starts would inherit the connection, and keep it open past a logout.
    fcntl(socket_.native_handle(), F_SETFD, FD_CLOEXEC);
    socket_.async_connect(endpoint, [this](asio::error_code error) { OnConnected(error); });
    thread_ = std::thread([this] { io_.run(); });
  }

  // Goes behind the sends already asked for, so that last words still leave.
  ~Link() {
    asio::post(io_, [this] { io_.stop(); });
    thread_.join();
  }

  void Send(std::string_view bytes) {
    asio::post(io_, [this, bytes = std::string(bytes)] {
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
    if (was_full && count > 0) asio::post(io_, [this] { Receive(); });
    return count;
  }

 private:
  void OnConnected(asio::error_code error) {
    // Stanzas are small and each is awaited: never hold one back to fill a packet.
    if (!error) socket_.set_option(tcp::no_delay(true), error);
    if (!error) socket_.non_blocking(true, error);
    if (error) return PostClose(error);
    owner_.Post(&handler_, MSG_CONNECT);
    Receive();
  }

  void Receive() {
    const std::lock_guard lock(staged_mutex_);
    socket_.async_read_some(
        asio::buffer(incoming_, max_buffer_size - staged_.size()),
        [this](asio::error_code error, std::size_t count) { OnReceived(error, count); });
  }

  void OnReceived(asio::error_code error, std::size_t count) {
    if (error) return PostClose(error == asio::error::eof ? send_error_ : error);
    bool full = false;
    {
      const std::lock_guard lock(staged_mutex_);
      staged_.append(incoming_.data(), count);
      full = staged_.size() == max_buffer_size;
    }
    owner_.Post(&handler_, MSG_READ);
    if (!full) Receive();
  }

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
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> keep_running_{io_.get_executor()};
  tcp::socket socket_{io_};
  std::array<char, max_buffer_size> incoming_;
  std::mutex staged_mutex_;
  std::string staged_;
  std::string outgoing_;
  std::size_t sent_ = 0;
  asio::error_code send_error_;
  std::thread thread_;
};

PhysicalSocket::PhysicalSocket() : owner_(TalkThread::RequireCurrent()) {}

PhysicalSocket::~PhysicalSocket() { Close(); }

int PhysicalSocket::Connect(const TalkSocketAddress& address) {
  Close();
  remote_ = address;
  state_ = CS_CONNECTING;
  if (!address.ip()) {
    owner_.Post(this, MSG_CLOSE, MakePayload(EHOSTUNREACH));
    return 0;
  }
  try {
    MessageHandler& handler = *this;
    link_ = std::make_unique<Link>(owner_, handler, *address.ip(), address.port());
  } catch (const std::system_error& error) {
    // Out of descriptors or threads, or no network of that family.
    owner_.Post(this, MSG_CLOSE, MakePayload(error.code().value()));
  }
  return 0;
}

int PhysicalSocket::Send(std::string_view bytes) {
  if (state_ != CS_CONNECTED) return 0;
  link_->Send(bytes);
  return static_cast<int>(bytes.size());
}

int PhysicalSocket::Recv(std::span<char> buffer) {
  return link_ ? static_cast<int>(link_->TakeStaged(buffer)) : 0;
}

int PhysicalSocket::Close() {
  link_.reset();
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
int PhysicalSocket::Listen(int) { throw NotSupported("Listen"); }
std::unique_ptr<AsyncSocket> PhysicalSocket::Accept(TalkSocketAddress&) {
  throw NotSupported("Accept");
}
int PhysicalSocket::GetOption(Option, int&) { throw NotSupported("GetOption"); }
int PhysicalSocket::SetOption(Option, int) { throw NotSupported("SetOption"); }
int PhysicalSocket::EstimateMTU(std::uint16_t&) { throw NotSupported("EstimateMTU"); }

void PhysicalSocket::OnMessage(Message& message) {
  switch (message.messageID) {
    case MSG_READ:
      ReadEvent.Raise();
      break;
    case MSG_CONNECT:
      state_ = CS_CONNECTED;
      ConnectEvent.Raise();
      break;
    case MSG_CLOSE:
      state_ = CS_CLOSED;
      error_ = message.Data<int>();
      CloseEvent.Raise(message.Data<int>());
      break;
  }
}

}  // namespace xmpp
