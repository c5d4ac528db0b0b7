/*
 * Checks that a press still held when the window loses the focus or is minimised is ended by a
 * single pointer-up. The helpers push made-up SDL events onto the queue, Poll turns them into
 * InputEvents for the subscriber, and the test compares the kinds that arrived.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

void PushButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.button = {.type = type,
                  .button = SDL_BUTTON_LEFT,
                  .state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                  .x = x,
                  .y = y};
  SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.window = {.type = SDL_WINDOWEVENT, .event = what};
  SDL_PushEvent(&event);
}

TEST(Window, APressHeldAsTheWindowLosesTheFocusOrIsMinimisedIsLetGoOfOnce) {
  const auto window = OpenWindow({.width = 320, .height = 180, .hidden = true});
  std::vector<InputEvent> seen;
  const auto subscription =
      window->InputArrived.Subscribe([&](InputEvent e) { seen.push_back(e); });
  const auto kinds = [&] {
    std::vector<Kind> kinds;
    // The exchange empties the list, so each check sees only what came since the one before.
    for (const InputEvent& event : std::exchange(seen, {})) kinds.push_back(event.kind);
    return kinds;
  };
  // Takes in whatever opening the window has queued, so that it does not count below.
  window->Poll();
  seen.clear();

  for (const Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 50);
    PushWindowEvent(what);
    // Sent twice on purpose: the second must not bring another pointer-up.
    PushWindowEvent(what);
    window->Poll();
    EXPECT_EQ(kinds(), (std::vector{Kind::kPointerDown, Kind::kPointerUp})) << int{what};
  }
  // Where the press went up by itself, there is nothing to let go of.
  PushButton(SDL_MOUSEBUTTONDOWN, 100, 50);
  PushButton(SDL_MOUSEBUTTONUP, 120, 60);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  window->Poll();
  EXPECT_EQ(kinds(), (std::vector{Kind::kPointerDown, Kind::kPointerUp}));
}

}  // namespace
}  // namespace platform
