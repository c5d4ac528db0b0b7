// What the tests of the HTTP binding share: a thread of the test's own that runs the socket's
// messages, an HTTP client that keeps what was posted, and a socket whose incoming text is kept.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/http_post.h"
#include "xmpp/base/talk_thread.h"
#include "xmpp/bosh/bosh_socket.h"

namespace xmpp {

// Forwards to the real client, keeping each body posted and counting the posts out at once.
class RecordingPoster : public platform::HttpPoster {
 public:
  std::unique_ptr<platform::HttpPost> Post(platform::HttpPostRequest request,
                                           Completion done) override {
    {
      const std::lock_guard lock(mutex_);
      bodies_.push_back(request.body);
      most_out_ = std::max(most_out_, ++out_);
    }
    auto ended = std::make_shared<std::atomic<bool>>(false);
    auto counted = [this, ended, done = std::move(done)](platform::HttpPostResult result) {
      End(*ended);
      done(std::move(result));
    };
    return std::make_unique<Counted>(*this, ended, real_->Post(std::move(request), counted));
  }

  // The most posts that were out at one time.
  int MostOut() const {
    const std::lock_guard lock(mutex_);
    return most_out_;
  }

  std::vector<std::string> Bodies() const {
    const std::lock_guard lock(mutex_);
    return bodies_;
  }

  // The bodies posted that hold `piece`.
  std::vector<std::string> With(std::string_view piece) const {
    std::vector<std::string> found;
    for (const std::string& body : Bodies()) {
      if (body.find(piece) != std::string::npos) found.push_back(body);
    }
    return found;
  }

 private:
  // Out until it is answered, fails or is aborted.
  class Counted : public platform::HttpPost {
   public:
    Counted(RecordingPoster& poster, std::shared_ptr<std::atomic<bool>> ended,
            std::unique_ptr<platform::HttpPost> post)
        : poster_(poster), ended_(std::move(ended)), post_(std::move(post)) {}
    ~Counted() override {
      post_.reset();
      poster_.End(*ended_);
    }
    void Abort() override {
      post_->Abort();
      poster_.End(*ended_);
    }

   private:
    RecordingPoster& poster_;
    std::shared_ptr<std::atomic<bool>> ended_;
    std::unique_ptr<platform::HttpPost> post_;
  };

  void End(std::atomic<bool>& ended) {
    if (ended.exchange(true)) return;
    const std::lock_guard lock(mutex_);
    --out_;
  }

  std::unique_ptr<platform::HttpPoster> real_ = platform::MakeDesktopHttpPoster();
  mutable std::mutex mutex_;
  std::vector<std::string> bodies_;
  int out_ = 0;
  int most_out_ = 0;
};

// Makes the test's thread a message loop, which RunUntil turns.
struct TestThread {
  // Runs messages until `done` holds; throws after ten real seconds.
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
      thread->ProcessMessages(0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  std::unique_ptr<TalkThread> thread = TalkThread::WrapCurrent();
};

// A socket whose every incoming byte is kept in `heard`.
struct Listened {
  Listened(const XmppClientSettings& settings, platform::HttpPoster& poster)
      : socket(settings, poster) {
    subscriptions += socket.EventRead.Subscribe([this] {
      std::array<char, 4096> buffer;
      std::size_t length = 0;
      while (socket.Read(buffer, length)) heard.append(buffer.data(), length);
      if (on_read) on_read();
    });
    subscriptions += socket.Connected.Subscribe([this] { ++connected; });
    subscriptions += socket.Closed.Subscribe([this] { ++closed; });
  }

  bool Heard(std::string_view piece) const { return heard.find(piece) != std::string::npos; }

  BoshSocket socket;
  std::string heard;
  // Called on every read, after `heard` has grown: a peer that answers at once.
  std::function<void()> on_read;
  int connected = 0;
  int closed = 0;
  base::Subscriptions subscriptions;
};

}  // namespace xmpp
