#include <gmock/gmock.h>

#include <functional>

#include "xmpp/base/task_runner.h"

namespace xmpp {
namespace {

using testing::ElementsAre;

class Tasks : public testing::Test {
 protected:
  struct Runner : TaskRunner {
    void WakeTasks() override {}
    std::int64_t CurrentTime() const override { return now; }
    std::int64_t now = 1;
  };

  // Waits for ever, and writes down what happens to it.
  struct Waiter : Task {
    Waiter(Task& parent, std::string name, std::vector<std::string>& log)
        : Task(parent), name(std::move(name)), log(log) {}

    TaskState ProcessStart() override { return STATE_RESPONSE; }
    TaskState ProcessResponse() override {
      if (in_step) in_step();
      return STATE_BLOCKED;
    }
    void Stop() override {
      log.push_back(name);
      Task::Stop();
    }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> in_step;
  };

  Waiter& Start(Task& parent, std::string name, int timeout_seconds = 0) {
    Waiter& task = parent.Spawn<Waiter>(std::move(name), stopped);
    task.SetTimeoutSeconds(timeout_seconds);
    task.Start();
    runner.RunTasks();
    return task;
  }

  void PollAt(std::int64_t time) {
    runner.now = time;
    runner.PollTasks();
    runner.RunTasks();
  }

  std::vector<std::string> stopped;
  Runner runner;
};

TEST_F(Tasks, AnErrorStopsEveryChildOnceAndMarksTheParent) {
  Waiter& parent = Start(runner, "parent");
  for (const char* name : {"a", "b", "c"}) Start(parent, name);
  parent.Error();
  runner.RunTasks();
  EXPECT_THAT(stopped, ElementsAre("parent", "a", "b", "c"));
  EXPECT_TRUE(runner.AnyChildError());
}

TEST_F(Tasks, AnAbortFromInsideAStepTakesEffectAfterIt) {
  Waiter& task = Start(runner, "task");
  task.in_step = [&] {
    task.Abort();
    runner.RunTasks();
    EXPECT_FALSE(task.IsDone());
  };
  task.Wake();
  runner.RunTasks();
  EXPECT_THAT(stopped, ElementsAre("task"));
  EXPECT_FALSE(runner.AnyChildError());
}

TEST_F(Tasks, EachPollEndsTheOneTaskWithTheEarliestDeadline) {
  Waiter& renewed = Start(runner, "renewed", 10);
  Start(runner, "late", 30);
  Start(runner, "early", 15);
  renewed.SuspendTimeout();
  PollAt(40'000);
  EXPECT_THAT(stopped, ElementsAre("early"));
  renewed.ResumeTimeout();
  PollAt(45'000);
  PollAt(50'000);
  EXPECT_THAT(stopped, ElementsAre("early", "late"));
  PollAt(50'001);
  EXPECT_THAT(stopped, ElementsAre("early", "late", "renewed"));
}

}  // namespace
}  // namespace xmpp
