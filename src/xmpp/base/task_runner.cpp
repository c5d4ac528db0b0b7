#include "xmpp/base/task_runner.h"

#include <algorithm>

namespace xmpp {
namespace {

// Holds a flag up for the length of a scope, however that ends.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  ~Raised() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

TaskRunner::TaskRunner() : Task(*this, nullptr) {}

TaskRunner::~TaskRunner() = default;

void TaskRunner::RunTasks() {
  if (tasks_running_) return;
  const Raised running(tasks_running_);
  for (bool moved = true; moved;) {
    moved = false;
    // By index: a step may start more tasks.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
      while (!tasks_[i]->Blocked()) {
        tasks_[i]->Step();
        moved = true;
      }
    }
  }
  ReleaseFinished();
}

// Each of them: a request may be due in the same poll as the keep-alive, whose deadline comes
// first, and waiting for the next poll would let it run a whole interval late.
void TaskRunner::PollTasks() {
  bool due = false;
  for (Task* task : tasks_) {
    if (task->IsDone() || !task->TimedOut()) continue;
    task->Wake();
    due = true;
  }
  if (due) WakeTasks();
}

void TaskRunner::EndAllTasks() {
  AbortAllChildren();
  // Those made under a parent that had already finished are nobody's children by now.
  for (std::size_t i = 0; i < owned_.size(); ++i) owned_[i]->Abort();
  ReleaseFinished();
  tasks_.clear();
  owned_.clear();
}

void TaskRunner::StartTask(Task& task) {
  tasks_.push_back(&task);
  WakeTasks();
}

void TaskRunner::ReleaseFinished() {
  // A hook may end another task, even one that was passed already: search afresh each time.
  while (true) {
    const auto finished = std::ranges::find_if(tasks_, &Task::IsDone);
    if (finished == tasks_.end()) break;
    Task* const task = *finished;
    tasks_.erase(finished);
    try {
      task->Destructor();
    } catch (...) {
      task->Dispose();
      throw;
    }
    task->Dispose();
  }
  std::erase_if(owned_, [](const auto& task) { return task->IsDone(); });
}

}  // namespace xmpp
