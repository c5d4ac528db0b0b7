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

TEST_F(Tasks, APollEndsEveryTaskPastItsDeadlineAndOnlyThose) {
  Waiter& renewed = Start(runner, "renewed", 10);
  Start(runner, "late", 30);
  Start(runner, "early", 15);
  renewed.SuspendTimeout();
  PollAt(15'002);
  EXPECT_THAT(stopped, ElementsAre("early"));
  renewed.ResumeTimeout();  // Due 10 s from now.
  PollAt(25'002);
  EXPECT_THAT(stopped, ElementsAre("early"));
  PollAt(30'002);
  EXPECT_THAT(stopped, ElementsAre("early", "renewed", "late"));
}

// As the connection runs them: a poll every five seconds from the login, the keep-alive pausing
// thirty seconds between pings, and requests sent a moment after the login, each with thirty
// seconds for its reply. The keep-alive is due first, and the requests in the same poll.
TEST_F(Tasks, RequestsDueInThePollThatWakesTheKeepAliveEndInIt) {
  struct KeepAlive : Task {
    explicit KeepAlive(Task& parent) : Task(parent) {}
    TaskState ProcessStart() override { return STATE_RESPONSE; }
    TaskState ProcessResponse() override { return STATE_BLOCKED; }
    // The next ping, and another pause.
    TaskState OnTimeout() override {
      ++pings;
      return STATE_RESPONSE;
    }
    int pings = 0;
  };
  constexpr std::int64_t kLogin = 1'000;
  constexpr std::int64_t kPollInterval = 5'000;
  runner.now = kLogin;
  auto& keep_alive = runner.Spawn<KeepAlive>();
  keep_alive.SetTimeoutSeconds(30);
  keep_alive.Start();
  runner.RunTasks();
  for (const std::int64_t after_login : {300, 1'000, 2'500, 4'200}) {
    runner.now = kLogin + after_login;
    Start(runner, std::to_string(after_login), 30);
  }

  std::int64_t ended = 0;
  for (std::int64_t poll = kLogin; stopped.size() < 4 && poll < kLogin + 60'000;) {
    poll += kPollInterval;
    PollAt(poll);
    if (!stopped.empty() && !ended) ended = poll;
  }
  EXPECT_EQ(keep_alive.pings, 1);
  EXPECT_THAT(stopped, ElementsAre("300", "1000", "2500", "4200"));
  // All in the first poll past the last deadline, 35 seconds after the login.
  EXPECT_EQ(ended, kLogin + 35'000);
  EXPECT_EQ(runner.now, ended);
}

}  // namespace
}  // namespace xmpp
