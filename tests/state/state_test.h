#pragma once

#include <gmock/gmock.h>

#include "base/clock.h"
#include "platform/preferences.h"
#include "support/log_watch.h"
#include "support/saved_game/fake_ports.h"
#include "support/saved_game/saved_game.h"

namespace state {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The state on a fresh data folder, at noon on a Friday, with Ada signed in.
class StateTest : public testing::Test {
 protected:
  static platform::Preferences& Preferences() { return base::Use<platform::Preferences>(); }

  static std::shared_ptr<records::PuzzleInfo> Level(records::PuzzleInfo level) {
    return std::make_shared<records::PuzzleInfo>(std::move(level));
  }

  base::ManualClock clock{base::FromLocal({.year = 2026, .month = 6, .day = 19, .hour = 12})};
  support::LogWatch log;
  support::SavedGame game;
  support::FakeHub hub;
  support::FakeToasts toasts;
};

}  // namespace state
