#include <gmock/gmock.h>

#include <latch>

#include "base/clock.h"
#include "base/files.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "worker.h"
#include "xmpp/base/crash_reporter.h"
#include "xmpp/base/time.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Recorder : MessageHandler {
  void OnMessage(Message& message) override { ids.push_back(message.messageID); }
  std::vector<int> ids;
};

std::vector<int> TakeReady(MessageQueue& queue) {
  std::vector<int> ids;
  for (Message message; queue.Get(message, 0);) ids.push_back(message.messageID);
  return ids;
}

TEST(MessageQueue, DueMessagesGoBehindReadyOnesAndClearKeepsTheOrder) {
  base::ManualClock clock;
  MessageQueue queue;
  Recorder kept, cleared;
  queue.PostDelayed(5000, &kept, 1);
  queue.PostDelayed(1000, &kept, 2);
  queue.PostDelayed(1000, &cleared, 3);
  queue.PostDelayed(5001, &kept, 4);
  EXPECT_EQ(queue.GetDelay(), 1000);
  queue.Post(&kept, 5);
  queue.Dispose(std::make_unique<int>());
  queue.Post(&cleared, 6);
  queue.Post(&kept, 7);
  queue.Post(&kept, 8);
  queue.Clear(&cleared);
  queue.Clear(nullptr, 7);
  clock.Advance(5000ms);
  EXPECT_EQ(queue.Peek()->messageID, 5);
  EXPECT_THAT(TakeReady(queue), ElementsAre(5, 8, 2, 1));
}

TEST(TalkThread, ASleepingThreadNoticesThatTheClockJumpedEvenPastThirtyTwoBits) {
  base::ManualClock clock;
  clock.Advance(base::Milliseconds(0xFFFFFFFF) - base::Milliseconds(Time::CurrentTime()));
  struct Waker : MessageHandler {
    void OnMessage(Message&) override { woken.count_down(); }
    std::latch woken{1};
  } waker;
  Worker worker;
  worker.thread.PostDelayed(3600'000, &waker, 1);
  worker.Settle();
  EXPECT_FALSE(waker.woken.try_wait());
  clock.Advance(1h);
  waker.woken.wait();
  static_assert(Time::TimeDiff(5, -5U) == 10);
  static_assert(Time::TimeIsBetween(10, -6U, -16U) && !Time::TimeIsBetween(10, 20, -16U));
}

TEST(TalkThread, StopDeliversWhatIsReadyJoinsAndThenRefusesSends) {
  Recorder recorder;
  TalkThread thread;
  thread.Start();
  thread.PostDelayed(60'000, &recorder, 1);
  thread.Post(&recorder, 2);
  thread.Post(&recorder, 3);
  thread.Stop();
  thread.Send(&recorder, 4);
  EXPECT_THAT(recorder.ids, ElementsAre(2, 3));
}

TEST(TalkThread, ALoopSaysWhetherItsTimeRanOutOrItsQueueStopped) {
  Recorder recorder;
  const std::unique_ptr<TalkThread> thread = TalkThread::WrapCurrent();
  thread->Post(&recorder, 1);
  EXPECT_TRUE(thread->ProcessMessages(0));
  EXPECT_TRUE(thread->ProcessMessages(5));
  EXPECT_THAT(recorder.ids, ElementsAre(1));
  thread->Post(&recorder, 2);
  thread->Stop();
  EXPECT_FALSE(thread->ProcessMessages(5));
  EXPECT_FALSE(thread->ProcessMessages(TalkThread::kForever));
  EXPECT_THAT(recorder.ids, ElementsAre(1, 2));
}

TEST(TalkThread, TwoThreadsSendingToEachOtherBothGoOn) {
  Worker a, b;
  std::latch both_busy(2), both_served(2);
  const auto send_to = [&](Worker& other) {
    return [&] {
      both_busy.arrive_and_wait();
      other.Run([&] { both_served.count_down(); });
    };
  };
  a.Post(send_to(b));
  b.Post(send_to(a));
  both_served.wait();
  a.thread.Stop();
  b.thread.Stop();
}

TEST(TalkThread, ClearReleasesASenderWithoutRunningItsHandler) {
  Recorder recorder;
  TalkThread never_started;
  std::atomic<bool> released = false;
  std::jthread sender([&] {
    never_started.Send(&recorder, 1);
    released = true;
  });
  while (!released) never_started.Clear(&recorder);
  EXPECT_THAT(recorder.ids, ElementsAre());
}

TEST(TalkThread, AThrowingHandlerEndsItsWorkerOnlyAndLeavesOneRecord) {
  struct Reporter : CrashReporter {
    void HandleExceptionOnThread(const std::string& what) override { reports.push_back(what); }
    std::string CrashLogFolder() const override { return folder.path(); }
    support::TempFolder folder;
    std::vector<std::string> reports;
  } reporter;
  const base::Provided<CrashReporter> provided(reporter);
  const support::ExpectedExceptions expected;
  base::ReplaceFile(reporter.folder / "RoderoVozed.txt", "earlier\n");

  Worker doomed, other;
  std::latch busy(1);
  bool ran = false;
  doomed.Post([&] {
    busy.count_down();
    std::this_thread::sleep_for(20ms);
    throw std::runtime_error("boom");
  });
  busy.wait();
  doomed.Run([&] { ran = true; });
  doomed.thread.Join();

  EXPECT_FALSE(ran);
  EXPECT_THAT(reporter.reports, ElementsAre("std::runtime_error: boom"));
  EXPECT_THAT(*base::ReadFile(reporter.folder / "RoderoVozed.txt"),
              testing::MatchesRegex("earlier\n[-0-9 :]+\nstd::runtime_error: boom\n\n\n"));
  other.Run([&] { ran = true; });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace xmpp
