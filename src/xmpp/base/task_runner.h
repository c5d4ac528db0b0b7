// The root of a tree of tasks, which owns and steps them. Everything here is for one thread.
#pragma once

#include <memory>
#include <vector>

#include "xmpp/base/task.h"

namespace xmpp {

class TaskRunner : public Task {
 public:
  TaskRunner();
  // Only frees. Tasks that must hear of their end are told by EndAllTasks.
  ~TaskRunner() override;

  // Steps every task that is not blocked until none moves, then frees those that have finished.
  void RunTasks();
  // Wakes every task whose deadline has passed. Nothing else watches the time.
  void PollTasks();

  // Arranges for RunTasks to be called soon, and not from inside this call.
  virtual void WakeTasks() = 0;
  std::int64_t CurrentTime() const override = 0;

 protected:
  // Aborts and frees every task.
  void EndAllTasks();

 private:
  friend class Task;

  TaskState ProcessStart() override { return STATE_DONE; }

  void StartTask(Task& task);
  void ReleaseFinished();

  std::vector<std::unique_ptr<Task>> owned_;
  std::vector<Task*> tasks_;  // Those that were started, in that order.
  bool tasks_running_ = false;
};

}  // namespace xmpp
