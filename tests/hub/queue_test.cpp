// How results reach the main thread, and what ends the game.
#include <stdexcept>
#include <thread>

#include "engine/scene/time.h"
#include "hub/callback_queue.h"
#include "hub/hub_test.h"

namespace hub {
namespace {

using enum CallbackMessages;

TEST(CallbackQueue, HandlesOneEventACallWhateverBecameOfTheOneBefore) {
  CallbackQueue queue;
  int handled = 0;
  // An event without a handler must use up one call and do no harm.
  queue.BeginInvoke({MSG_GET_VARIATION_MODES_SUCCESS, nullptr});
  queue.BeginInvoke({MSG_LOGGEDIN, [] { throw std::runtime_error("failed"); }});
  // As a new login does, this waits for a thread that is adding to the queue.
  queue.BeginInvoke(
      {MSG_TRY_LOGIN, [&] {
         // The temporary jthread is joined at the end of the statement, so the handler waits until
         // the other thread has added its event. If the queue kept its lock while running a
         // handler, this would never end.
         std::jthread([&] { queue.BeginInvoke({MSG_LOGGEDOUT, [&] { ++handled; }}); });
       }});
  queue.DispatchNext();
  EXPECT_THROW(queue.DispatchNext(), std::runtime_error);
  queue.DispatchNext();
  // The event added during the third call waits for the fourth. The fifth call then finds the
  // queue empty and must do nothing.
  EXPECT_EQ(handled, 0);
  queue.DispatchNext();
  queue.DispatchNext();
  EXPECT_EQ(handled, 1);
}

using Running = HubTest;

TEST_F(Running, AWorkerFailureIsShownAndQuitsAfterFiveSecondsEvenUnderADialog) {
  // Scaled time stands still from here on, so the five seconds before quitting must be counted in
  // unscaled time.
  engine::SetTimeScale(0);
  std::jthread([&hub = Hub()] { hub.HandleExceptionOnThread("broken"); });
  Frame();
  EXPECT_THAT(toasts.queued,
              ElementsAre("We faced a unrecoverable error\nApplication will now exit"));
  Pass(4900ms);
  EXPECT_FALSE(stage->quit_requested);
  Pass(200ms);
  EXPECT_TRUE(stage->quit_requested);
}

TEST_F(Running, ResumingHandlesAllThatCameDuringThePause) {
  stage->SetPaused(true);
  EXPECT_TRUE(Hub().IsApplicationRunningInBackground);
  // No Frame is called in this test, so resuming must itself handle all three events, not just the
  // first.
  for (int i = 0; i < 3; ++i) Hub().HandleExceptionOnThread("broken");
  stage->SetPaused(false);
  EXPECT_EQ(toasts.queued.size(), 3);
}

TEST_F(Running, TheHubIsBusyExactlyUntilTheAnswerHasBeenHandled) {
  LogIn();
  bool answered = false;
  const auto listening = Hub().OnUseHintSuccess.Subscribe([&](bool used) { answered = used; });
  Hub().UseHint({.Type = records::HintTypes::ALLSTEPS, .Count = 1});
  EXPECT_TRUE(Hub().IsBusy());
  Answer("usehint", "");
  // The flag may only fall after the listener has run, which is why the answer is checked without
  // a further wait.
  RunUntil([] { return !Hub().IsBusy(); });
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace hub
