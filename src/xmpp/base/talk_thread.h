// A thread that runs a message loop over its own queue.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/signal.h"
#include "xmpp/base/message_queue.h"

namespace xmpp {

class PhysicalSocketServer;

class TalkThread : public MessageQueue {
 public:
  enum ThreadPriority { PRIORITY_NORMAL, PRIORITY_IDLE, PRIORITY_CRITICAL };

  explicit TalkThread(std::string name = {}) : TalkThread(nullptr, std::move(name)) {}
  // The socket server, which must outlive the thread, makes the sockets of factories built on it.
  TalkThread(PhysicalSocketServer* socket_server, std::string name);
  // Stops the thread; never destroy one from inside its own loop.
  ~TalkThread() override;

  // Makes the calling thread the "UIThread" until the result is destroyed, on that same thread.
  // It runs no loop unless ProcessMessages is called.
  static std::unique_ptr<TalkThread> WrapCurrent();
  // Null on a thread that is neither started nor wrapped by this class.
  static TalkThread* Current();
  // Throws on such a thread.
  static TalkThread& RequireCurrent();
  bool IsCurrent() const { return Current() == this; }

  void Start();
  bool Started() const { return started_; }
  // Lets the thread deliver the messages that are ready and waits for it to end. On the thread
  // itself it only asks.
  void Stop() override;
  void Join();

  // Returns once this thread has handled the message, or at once when it is stopped, or when it
  // ends or Clear drops the message. Any thread may call it.
  void Send(MessageHandler* handler, int id = MQID_ANY, MessagePayload data = {});
  void Clear(MessageHandler* handler, int id = MQID_ANY) override;

  // The loop, for `loop_ms` (kForever: until the queue stops). True when the time ran out, false
  // when the queue stopped.
  virtual bool ProcessMessages(int loop_ms);

  const std::string& GetThreadName() const { return name_; }
  // Null unless one was given.
  PhysicalSocketServer* socketserver() const { return socket_server_; }
  // False once the thread is started.
  bool SetName(std::string name);
  // Advisory: every thread runs at the system's normal priority.
  ThreadPriority Priority = PRIORITY_NORMAL;

  // Raised on the thread as its loop ends, after an exception too.
  base::Signal<> Ending;

 protected:
  void ReceiveSends() override;

 private:
  struct PendingSend;

  void Run();
  void MarkEnded();

  PhysicalSocketServer* socket_server_;
  std::string name_;
  std::atomic<bool> started_ = false;
  std::mutex join_mutex_;
  std::thread thread_;
  std::mutex sends_mutex_;
  std::deque<std::unique_ptr<PendingSend>> sends_;
};

}  // namespace xmpp
