/*
 * Checks what a raise does when a subscriber ends subscriptions, adds one or destroys the signal
 * from inside its own call.
 */
#include "base/signal.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Signal, ASubscriberEndedDuringARaiseIsSkippedAndANewOneWaitsForTheNext) {
  Signal<int> signal;
  std::string calls;
  Subscription second, late;
  Subscription first = signal.Subscribe([&](int value) {
    first.Reset();
    second.Reset();
    late = signal.Subscribe([&] { calls += "late "; });
    calls += "first" + std::to_string(value) + " ";
  });
  second = signal.Subscribe([&] { calls += "second "; });
  const Subscription third = signal.Subscribe([&] { calls += "third "; });

  signal.Raise(1);
  signal.Raise(2);
  // The first raise skips second, ended before its turn, and does not reach late; the second raise
  // runs third, then late.
  EXPECT_EQ(calls, "first1 third third late ");
}

TEST(Signal, MayBeDestroyedByItsOwnSubscriber) {
  auto signal = std::make_unique<Signal<>>();
  const Subscription first = signal->Subscribe([&] { signal.reset(); });
  const Subscription second = signal->Subscribe([] { FAIL(); });
  signal->Raise();
  // The handle outlives its signal and reads as ended.
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace base
