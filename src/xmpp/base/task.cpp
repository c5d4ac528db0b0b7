#include "xmpp/base/task.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "base/numbers.h"
#include "xmpp/base/task_runner.h"

namespace xmpp {
namespace {

constexpr std::int64_t kSecToMsec = 1000;

std::atomic<int> unique_id_seed = 0;

}  // namespace

Task::Task(Task& parent) : Task(parent.runner_, &parent) { parent.children_.push_back(this); }

Task::Task(TaskRunner& runner, Task* parent)
    : runner_(runner), parent_(parent), unique_id_(unique_id_seed++) {}

Task::~Task() {
  for (Task* child : children_) child->parent_ = nullptr;
  if (parent_) std::erase(parent_->children_, this);
}

void Task::HandToRunner(std::unique_ptr<Task> task) { runner_.owned_.push_back(std::move(task)); }

void Task::Start() {
  if (started_ || done_) return;
  started_ = true;
  start_time_ = CurrentTime();
  runner_.StartTask(*this);
}

void Task::Discard() {
  Abort();
  runner_.WakeTasks();
}

void Task::Wake() {
  if (done_ || !blocked_) return;
  blocked_ = false;
  runner_.WakeTasks();
}

void Task::Error() {
  if (error_ || done_) return;
  error_ = true;
  Wake();
}

void Task::Abort() {
  if (aborted_ || done_) return;
  aborted_ = true;
  if (busy_) return;
  error_ = true;
  Finish();
}

bool Task::AllChildrenDone() const { return std::ranges::all_of(children_, &Task::IsDone); }

void Task::AbortAllChildren() {
  // A copy, since each child leaves the list as it stops.
  for (Task* child : std::vector(children_)) child->Abort();
}

std::string_view Task::GetStateName(int state) const {
  static constexpr std::array kNames{"BLOCKED", "INIT", "START", "DONE", "ERROR", "RESPONSE"};
  const std::int64_t index = std::int64_t{state} - STATE_BLOCKED;
  return base::HasIndex(kNames, index) ? kNames[index] : "?? ";
}

Task* Task::GetParent(int code) { return parent_ ? parent_->GetParent(code) : nullptr; }

std::int64_t Task::CurrentTime() const { return runner_.CurrentTime(); }

void Task::SetTimeoutSeconds(int seconds) {
  timeout_seconds_ = seconds;
  ResetTimeout();
}

void Task::ResetTimeout() {
  const bool running = state_ != STATE_INIT && state_ != STATE_DONE && state_ != STATE_ERROR;
  const bool timed = running && timeout_seconds_ > 0 && !timeout_suspended_;
  timeout_time_ = timed ? CurrentTime() + timeout_seconds_ * kSecToMsec : 0;
}

void Task::ClearTimeout() { timeout_time_ = 0; }

void Task::SuspendTimeout() {
  if (!std::exchange(timeout_suspended_, true)) ResetTimeout();
}

void Task::ResumeTimeout() {
  if (std::exchange(timeout_suspended_, false)) ResetTimeout();
}

bool Task::TimedOut() const { return timeout_time_ > 0 && timeout_time_ < CurrentTime(); }

Task::TaskState Task::Process(TaskState state) {
  if (TimedOut()) {
    ClearTimeout();
    const TaskState next = OnTimeout();
    Timeout.Raise();
    return next;
  }
  switch (state) {
    case STATE_INIT:
      return STATE_START;
    case STATE_START:
      return ProcessStart();
    case STATE_RESPONSE:
      return ProcessResponse();
    case STATE_DONE:
    case STATE_ERROR:
      return STATE_BLOCKED;
    default:
      return STATE_ERROR;
  }
}

void Task::Stop() {
  AbortAllChildren();
  if (parent_) parent_->OnChildStopped(*this);
}

void Task::Step() {
  if (error_) {
    state_ = STATE_ERROR;
    Finish();
    return;
  }

  busy_ = true;
  const TaskState next = Process(state_);
  busy_ = false;

  if (aborted_) {
    error_ = true;
    Finish();
  } else if (next == STATE_BLOCKED) {
    // An Error() from inside the step could not wake a task that was not blocked yet.
    blocked_ = !error_;
  } else {
    state_ = next;
    ResetTimeout();
    if (next == STATE_ERROR) error_ = true;
    if (next == STATE_ERROR || next == STATE_DONE) Finish();
  }
}

void Task::Finish() {
  done_ = true;
  blocked_ = true;
  ClearTimeout();
  Stop();
}

void Task::OnChildStopped(Task& child) {
  if (child.HasError()) child_error_ = true;
  std::erase(children_, &child);
  // This task may be freed first, and would then not know to tell the child.
  child.parent_ = nullptr;
}

}  // namespace xmpp
