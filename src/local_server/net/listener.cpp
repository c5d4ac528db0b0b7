#include "local_server/net/listener.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <thread>
#include <utility>

#include "base/log.h"

namespace local_server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// A client that leaves more than this unread is dropped. Each send counts for no more than a
// megabyte of it: a client that reads nothing piles up many, while a few large replies are no
// client's fault, and the client may refuse them and go on.
constexpr std::size_t kLargestBacklog = 32 * 1024 * 1024;
constexpr std::size_t kMostCountedOfOneSend = 1024 * 1024;
constexpr auto kPauseAfterFailedAccept = 100ms;

// Kept alive by its pending operations, of which a read is one until the connection ends.
class Connection final : public Link, public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(tcp::socket socket) : socket_(std::move(socket)) {}

  void Serve(std::unique_ptr<LinkHandler> handler) {
    handler_ = std::move(handler);
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    Read();
  }

  void Send(std::string_view bytes) override {
    if (closing_) return;
    waiting_ += bytes;
    backlog_ += std::min(bytes.size(), kMostCountedOfOneSend);
    if (backlog_ > kLargestBacklog) {
      base::LogWarning("Dropped a client that left more than {} bytes unread", kLargestBacklog);
      return Drop();
    }
    if (writing_.empty()) Write();
  }

  void Close() override {
    closing_ = true;
    if (writing_.empty()) Drop();
  }

 private:
  void Read() {
    socket_.async_read_some(asio::buffer(incoming_),
                            [self = shared_from_this()](asio::error_code error, std::size_t count) {
                              self->OnRead(error, count);
                            });
  }

  void OnRead(asio::error_code error, std::size_t count) {
    if (error) {
      Close();
      return handler_->OnClosed();
    }
    const auto handle = [&] { handler_->OnBytes({incoming_.data(), count}); };
    if (!closing_ && !base::Guarded("A connection to the local server", handle)) Drop();
    Read();
  }

  void Write() {
    writing_ = std::exchange(waiting_, {});
    backlog_ = 0;
    asio::async_write(socket_, asio::buffer(writing_),
                      [self = shared_from_this()](asio::error_code error, std::size_t) {
                        self->OnWritten(error);
                      });
  }

  void OnWritten(asio::error_code error) {
    writing_.clear();
    // After a failure the read goes on to the end: the client's last requests still count.
    if (error) {
      waiting_.clear();
      backlog_ = 0;
    }
    if (!waiting_.empty()) {
      Write();
    } else if (closing_) {
      Drop();
    }
  }

  void Drop() {
    closing_ = true;
    waiting_.clear();
    backlog_ = 0;
    asio::error_code ignored;
    socket_.close(ignored);
  }

  tcp::socket socket_;
  std::unique_ptr<LinkHandler> handler_;
  std::array<char, 16 * 1024> incoming_;
  std::string waiting_;
  std::size_t backlog_ = 0;  // What of `waiting_` counts towards the bound.
  std::string writing_;
  bool closing_ = false;
};

}  // namespace

struct Listener::Loop {
  Loop(std::uint16_t port, MakeHandler make)
      : acceptor(io, {asio::ip::address_v4::loopback(), port}), make_handler(std::move(make)) {}

  void Accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (error) {
        // Out of descriptors, most likely; trying again at once would only spin.
        pause.expires_after(kPauseAfterFailedAccept);
        return pause.async_wait([this](asio::error_code) { Accept(); });
      }
      const auto connection = std::make_shared<Connection>(std::move(socket));
      connection->Serve(make_handler(*connection));
      Accept();
    });
  }

  asio::io_context io;
  tcp::acceptor acceptor;
  asio::steady_timer pause{io};
  MakeHandler make_handler;
  std::jthread thread;
};

Listener::Listener(std::uint16_t port, MakeHandler make_handler)
    : loop_(std::make_unique<Loop>(port, std::move(make_handler))),
      port_(loop_->acceptor.local_endpoint().port()) {}

Listener::~Listener() { loop_->io.stop(); }

void Listener::Start() {
  loop_->Accept();
  loop_->thread = std::jthread([&io = loop_->io] { io.run(); });
}

void Listener::Run(const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  asio::post(loop_->io, [task = std::move(task)]() mutable { task(); });
  done.get();
}

}  // namespace local_server
