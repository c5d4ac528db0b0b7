// Cooperative tasks: small state machines that a TaskRunner steps on one thread whenever they are
// not blocked. They form a tree, and stopping a task aborts those below it.
//
// Ownership. A task is made with Spawn and belongs to the runner from then on; parent, children
// and stanza routing only point at it. The runner frees a finished task at the end of a run and
// never inside a callback, so a task may end itself or any other from anywhere. Keep the reference
// that Spawn gives only to set the task up:
//
//   auto& task = client.Spawn<UseHintTask>();
//   task.Timeout.Subscribe(this, &Jabber::onTimeout).Detach();
//   task.Build(hint) ? task.Start() : task.Discard();
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/signal.h"

namespace xmpp {

class TaskRunner;

class Task {
 public:
  // A subclass numbers its own states from STATE_NEXT.
  enum TaskState : int {
    STATE_BLOCKED = -1,  // Only ever the result of a step: stay in this state until woken.
    STATE_INIT,
    STATE_START,
    STATE_DONE,
    STATE_ERROR,
    STATE_RESPONSE,
    STATE_NEXT,
  };

  explicit Task(Task& parent);
  virtual ~Task();
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Makes `T(*this, args...)`, a child of this task. Follow it with Start or Discard.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    T* task = new T(*this, std::forward<Args>(args)...);
    HandToRunner(std::unique_ptr<Task>(task));
    return *task;
  }

  // Has the runner step the task, soon but never from inside this call. Only the first counts.
  void Start();
  // Drops a task that will not be started.
  void Discard();
  // Has a blocked task stepped again.
  void Wake();
  // Ends the task in STATE_ERROR at its next step.
  void Error();
  // Ends the task now, in whatever state it is; from inside its own step, right after that step.
  void Abort();

  TaskState GetState() const { return state_; }
  bool Blocked() const { return blocked_; }
  bool IsDone() const { return done_; }
  bool HasError() const { return state_ == STATE_ERROR; }
  bool AnyChildError() const { return child_error_; }
  bool AllChildrenDone() const;
  void AbortAllChildren();
  int UniqueID() const { return unique_id_; }
  virtual std::string_view GetStateName(int state) const;

  TaskRunner& GetRunner() const { return runner_; }
  Task* GetParent() const { return parent_; }
  // The nearest task, from this one up, that answers to `code`; null when none does.
  virtual Task* GetParent(int code);

  // Milliseconds on the runner's clock.
  virtual std::int64_t CurrentTime() const;
  std::int64_t ElapsedTime() const { return CurrentTime() - start_time_; }

  // The deadline is renewed by every step that does not block. 0 seconds means no time-out.
  void SetTimeoutSeconds(int seconds);
  void ResetTimeout();
  void ClearTimeout();
  void SuspendTimeout();
  void ResumeTimeout();
  virtual bool TimedOut() const;
  // 0 when there is no deadline.
  std::int64_t timeout_time() const { return timeout_time_; }

  // Raised after OnTimeout.
  base::Signal<> Timeout;

 protected:
  // Each of these answers with the next state.
  virtual TaskState Process(TaskState state);
  virtual TaskState ProcessStart() = 0;
  virtual TaskState ProcessResponse() { return STATE_DONE; }
  virtual TaskState OnTimeout() { return STATE_DONE; }

  // Runs once, as the task ends. An override calls its base.
  virtual void Stop();
  // Hooks that the runner calls, in this order, as it lets go of a finished task.
  virtual void Destructor() { Timeout.Clear(); }
  virtual void Dispose() {}

  // Whether the task was started and has since been aborted or has ended in error.
  bool Failed() const { return started_ && error_; }

 private:
  friend class TaskRunner;

  // The root of a tree is its own runner.
  Task(TaskRunner& runner, Task* parent);

  void HandToRunner(std::unique_ptr<Task> task);
  void Step();
  void Finish();
  void OnChildStopped(Task& child);

  TaskRunner& runner_;
  Task* parent_;
  std::vector<Task*> children_;
  const int unique_id_;
  TaskState state_ = STATE_INIT;
  bool started_ = false;
  bool blocked_ = false;
  bool busy_ = false;
  bool done_ = false;
  bool aborted_ = false;
  bool error_ = false;
  bool child_error_ = false;
  std::int64_t start_time_ = 0;
  std::int64_t timeout_time_ = 0;
  int timeout_seconds_ = 0;
  bool timeout_suspended_ = false;
};

}  // namespace xmpp
