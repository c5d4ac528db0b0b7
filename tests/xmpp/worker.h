#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "xmpp/base/talk_thread.h"

namespace xmpp {

// A started thread that runs the test's functions.
class Worker : private MessageHandler {
 public:
  using Function = std::function<void()>;

  Worker() { thread.Start(); }

  void Post(Function function) { thread.Post(this, 0, MakePayload(std::move(function))); }
  void Run(Function function) { thread.Send(this, 0, MakePayload(std::move(function))); }

  // Asks `condition` on the thread until it holds.
  void Await(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (true) {
      bool holds = false;
      Run([&] { holds = condition(); });
      if (holds) return;
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
      std::this_thread::sleep_for(200us);
    }
  }

  // Returns once the messages posted so far have been handled.
  void Settle() {
    bool reached = false;
    Post([&] { reached = true; });
    Await([&] { return reached; });
  }

  TalkThread thread;

 private:
  void OnMessage(Message& message) override { message.Data<Function>()(); }
};

}  // namespace xmpp
