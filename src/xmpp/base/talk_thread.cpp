#include "xmpp/base/talk_thread.h"

#include <pthread.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/log.h"
#include "xmpp/base/crash_reporter.h"
#include "xmpp/base/wake_event.h"

namespace xmpp {
namespace {

thread_local TalkThread* current_thread = nullptr;

}  // namespace

// Its end releases the sender, whether the message was handled, dropped or met an exception.
struct TalkThread::PendingSend {
  ~PendingSend() {
    message.pdata.reset();
    *finished = true;
    sender_wake->Set();
  }

  Message message;
  std::shared_ptr<std::atomic<bool>> finished;
  std::shared_ptr<WakeEvent> sender_wake;
};

TalkThread::TalkThread(PhysicalSocketServer* socket_server, std::string name)
    : socket_server_(socket_server), name_(std::move(name)) {}

TalkThread::~TalkThread() {
  TalkThread::Stop();
  if (IsCurrent()) current_thread = nullptr;
}

std::unique_ptr<TalkThread> TalkThread::WrapCurrent() {
  auto wrapper = std::make_unique<TalkThread>("UIThread");
  wrapper->started_ = true;
  current_thread = wrapper.get();
  return wrapper;
}

TalkThread* TalkThread::Current() { return current_thread; }

TalkThread& TalkThread::RequireCurrent() {
  if (!current_thread) throw std::logic_error("This thread has no message queue");
  return *current_thread;
}

void TalkThread::Start() {
  const std::lock_guard lock(join_mutex_);
  if (started_.exchange(true)) return;
  thread_ = std::thread(&TalkThread::Run, this);
}

void TalkThread::Stop() {
  MessageQueue::Stop();
  if (IsCurrent()) return;
  Join();
  MarkEnded();
}

void TalkThread::Join() {
  const std::lock_guard lock(join_mutex_);
  if (!thread_.joinable()) return;
  thread_.join();
  started_ = false;
}

void TalkThread::Send(MessageHandler* handler, int id, MessagePayload data) {
  Message message{handler, id, std::move(data)};
  if (IsCurrent()) {
    if (!IsStopping()) Dispatch(message);
    return;
  }

  TalkThread* const sender = Current();
  const auto wake = sender ? sender->wake_ : std::make_shared<WakeEvent>();
  const auto finished = std::make_shared<std::atomic<bool>>(false);
  {
    const std::lock_guard lock(sends_mutex_);
    if (IsStopping()) return;
    sends_.push_back(std::make_unique<PendingSend>(std::move(message), finished, wake));
  }
  wake_->Set();

  while (true) {
    wake->Reset();
    // Two threads that send to each other must both go on.
    if (sender) sender->ReceiveSends();
    if (*finished) break;
    wake->Wait();
  }
  // The sender's own loop may have had a wake-up swallowed meanwhile.
  wake->Set();
}

void TalkThread::Clear(MessageHandler* handler, int id) {
  std::vector<std::unique_ptr<PendingSend>> dropped;
  {
    const std::lock_guard lock(sends_mutex_);
    for (auto& send : sends_) {
      if (Matches(send->message, handler, id)) dropped.push_back(std::move(send));
    }
    std::erase(sends_, nullptr);
  }
  MessageQueue::Clear(handler, id);
}

bool TalkThread::ProcessMessages(int loop_ms) {
  const auto end = base::Monotonic() + base::Milliseconds(loop_ms);
  for (int wait_ms = loop_ms;;) {
    Message message;
    // Get gives nothing either when the time ran out or when the queue stopped.
    if (!Get(message, wait_ms)) return !IsStopping();
    Dispatch(message);
    if (loop_ms == kForever) continue;
    const auto remaining = (end - base::Monotonic()).count();
    if (remaining <= 0) return true;
    wait_ms = static_cast<int>(remaining);
  }
}

bool TalkThread::SetName(std::string name) {
  if (started_) return false;
  name_ = std::move(name);
  return true;
}

void TalkThread::ReceiveSends() {
  while (true) {
    std::unique_ptr<PendingSend> send;
    {
      const std::lock_guard lock(sends_mutex_);
      if (sends_.empty()) return;
      send = std::move(sends_.front());
      sends_.pop_front();
    }
    Dispatch(send->message);
  }
}

void TalkThread::Run() {
  current_thread = this;
  if (!name_.empty()) pthread_setname_np(pthread_self(), name_.c_str());
  try {
    ProcessMessages(kForever);
  } catch (...) {
    ReportCurrentCrash();
  }
  MarkEnded();
  base::Guarded("Ending a worker thread", [this] { Ending.Raise(); });
}

// Refuses further sends, and releases the senders that are waiting.
void TalkThread::MarkEnded() {
  MessageQueue::Stop();
  std::deque<std::unique_ptr<PendingSend>> dropped;
  const std::lock_guard lock(sends_mutex_);
  dropped.swap(sends_);
}

}  // namespace xmpp
