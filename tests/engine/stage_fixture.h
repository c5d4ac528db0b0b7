#pragma once

#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/scene/stage.h"

// An empty stage, stepped at 60 frames a second.
class StageFixture : public testing::Test {
 protected:
  void Frame() { stage.Step(1s / 60.f); }

  void RunFor(engine::Seconds time) {
    for (long frames = std::lround(time.count() * 60); frames > 0; --frames) Frame();
  }

  engine::Stage stage;
};
