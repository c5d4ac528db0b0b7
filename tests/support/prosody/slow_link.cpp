/*
 * Relays TCP connections and holds back what the client sends. Accept makes a Connection for each
 * client and keeps it until the link is destroyed. Within one, Read queues pieces with their due
 * times, Forward connects to the server and sends them when due, and a third thread, started by
 * Open, copies answers back. Read and Forward share the queue and client_gone under the
 * connection's mutex.
 */
#include "support/prosody/slow_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>

#include "support/free_port.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

// Bounds how long a thread blocked in poll takes to notice a stop request.
constexpr int kPollMs = 20;

sockaddr_in Loopback(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

bool SendAll(int fd, const std::string& bytes) {
  // send may take only a part: if it takes 6000 of 10000 bytes, the next round sends the other
  // 4000. MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
  // process.
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads what is there, waiting a moment at most; false once the other end has gone.
bool ReadSome(int fd, std::string& bytes, const std::stop_token& stop) {
  bytes.clear();
  while (!stop.stop_requested()) {
    pollfd polled{.fd = fd, .events = POLLIN};
    // A timeout only leads back to the stop check, so the call lasts as long as the peer is
    // silent.
    if (poll(&polled, 1, kPollMs) <= 0) continue;
    char buffer[16384];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    bytes.assign(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return false;
}

}  // namespace

// Three threads a connection: one reads the client and stamps each piece with when it may go on,
// one makes the connection to the server once the delay is over and passes the pieces on when due,
// one brings the server's answers back.
struct SlowLink::Connection {
  Connection(SlowLink& link, int client) : link(link), client(client), accepted(Clock::now()) {}
  ~Connection() {
    // The threads use both sockets, so they are joined before these are closed. Forwarding comes
    // before answering because it is the one that starts it; once it has ended, no new thread can
    // appear.
    for (std::jthread* thread : {&reading, &forwarding, &answering}) {
      thread->request_stop();
      if (thread->joinable()) thread->join();
    }
    close(client);
    if (server >= 0) close(server);
  }

  void Start() {
    reading = std::jthread([this](std::stop_token stop) { Read(stop); });
    forwarding = std::jthread([this](std::stop_token stop) { Forward(stop); });
  }

  void Read(const std::stop_token& stop) {
    std::mt19937 random(static_cast<unsigned>(client));
    Clock::time_point last_due;
    std::string bytes;
    while (ReadSome(client, bytes, stop)) {
      const auto most = link.jitter.load().count();
      const auto extra = most > 0 ? std::uniform_int_distribution<long>(0, most)(random) : 0;
      // Due times never go backwards, which keeps the order. If one piece at 0 ms is due at 40,
      // and the next at 10 ms draws 5, it is due at 40 too, not at 15.
      last_due = std::max(last_due, Clock::now() + std::chrono::milliseconds(extra));
      const std::lock_guard lock(mutex);
      pieces.emplace_back(last_due, std::move(bytes));
      changed.notify_all();
    }
    const std::lock_guard lock(mutex);
    client_gone = true;
    changed.notify_all();
  }

  // A client that gives up before its connection is made has sent nothing.
  void Forward(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The predicate is never true, so pieces that arrive do not cut the delay short; only a stop
    // does. The delay is read once, here.
    changed.wait_until(lock, stop, accepted + link.delay.load(), [] { return false; });
    // If the client has already closed, its queued pieces are dropped and the server sees no
    // connection.
    if (stop.stop_requested() || client_gone) return;
    lock.unlock();
    if (!Open()) return;
    while (true) {
      lock.lock();
      if (!changed.wait(lock, stop, [&] { return !pieces.empty() || client_gone; })) return;
      // Empty here means that the client has gone and its last piece has been sent.
      if (pieces.empty()) break;
      // Read may append while this waits: push_back on a deque leaves references to its elements
      // valid, and only this thread removes any.
      changed.wait_until(lock, stop, pieces.front().first, [] { return false; });
      if (stop.stop_requested()) return;
      std::string bytes = std::move(pieces.front().second);
      pieces.pop_front();
      // Sending without the lock lets Read go on queueing while the server is slow to take bytes.
      lock.unlock();
      if (!SendAll(server, bytes)) break;
    }
    // Closes only the sending side, so answers still on their way can come back.
    shutdown(server, SHUT_WR);
  }

  bool Open() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(link.server_port_);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(fd);
      return false;
    }
    // Set before the thread starts, since that thread reads it.
    server = fd;
    answering = std::jthread([this](std::stop_token stop) {
      std::string bytes;
      while (ReadSome(server, bytes, stop) && SendAll(client, bytes)) {
      }
      // Shows the client the end of the stream, and also wakes Read, whose recv then returns 0.
      shutdown(client, SHUT_RDWR);
    });
    return true;
  }

  SlowLink& link;
  int client;
  Clock::time_point accepted;
  int server = -1;
  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<std::pair<Clock::time_point, std::string>> pieces;
  bool client_gone = false;
  std::jthread reading, forwarding, answering;
};

SlowLink::SlowLink(std::uint16_t server_port) : server_port_(server_port), port_(FreePort()) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  const sockaddr_in address = Loopback(port_);
  if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, SOMAXCONN) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    close(listener_);
    throw std::runtime_error("The slow link cannot listen");
  }
  accepting_ = std::jthread([this](std::stop_token stop) { Accept(stop); });
}

SlowLink::~SlowLink() {
  // Accept must have ended before the connections are cleared, or it could add one afterwards.
  // Clearing joins the threads of each connection.
  accepting_.request_stop();
  accepting_.join();
  close(listener_);
  const std::lock_guard lock(mutex_);
  connections_.clear();
}

void SlowLink::Accept(std::stop_token stop) {
  while (!stop.stop_requested()) {
    pollfd polled{.fd = listener_, .events = POLLIN};
    if (poll(&polled, 1, kPollMs) <= 0) continue;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    auto connection = std::make_shared<Connection>(*this, client);
    connection->Start();
    const std::lock_guard lock(mutex_);
    connections_.push_back(std::move(connection));
  }
}

}  // namespace support
