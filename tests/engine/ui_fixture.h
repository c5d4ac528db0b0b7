/*
 * Feeds input to the engine one event at a time and runs a frame after each, so a test sees how
 * the UI took one event before it sends the next. Positions are screen pixels.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "stage_fixture.h"

// A stage with a canvas, and a finger to work it with.
class UiFixture : public StageFixture {
 protected:
  using Input = platform::InputEvent;

  static ui::Vec2 CenterOf(const engine::Node& node) {
    // Brings in sizes and offsets set since the last frame.
    ui::UpdateLayout();
    return ui::ScreenArea(node).Center();
  }

  void Send(Input event) {
    engine::Input().Feed(std::move(event));
    Frame();
  }

  void Point(Input::Kind kind, ui::Vec2 pixel) { Send({.kind = kind, .x = pixel.x, .y = pixel.y}); }

  void Tap(ui::Vec2 pixel) {
    Frame();
    Point(Input::Kind::kPointerDown, pixel);
    Point(Input::Kind::kPointerUp, pixel);
  }

  void Tap(const engine::Node& node) { Tap(CenterOf(node)); }

  // Leaves the finger down.
  void Pull(ui::Vec2 from, ui::Vec2 by) {
    constexpr int kSteps = 8;
    Frame();
    Point(Input::Kind::kPointerDown, from);
    for (float step = 1; step <= kSteps; ++step) {
      // A pull by 80 moves in eight steps of 10, a frame apart.
      Point(Input::Kind::kPointerMove, from + by * (step / kSteps));
    }
  }

  // Releases where the pointer already is, so that lifting adds no movement.
  void Lift() { Point(Input::Kind::kPointerUp, engine::Input().Pointer()); }
  void Type(std::string text) { Send({.kind = Input::Kind::kText, .text = std::move(text)}); }
  void Press(Input::Key key) { Send({.kind = Input::Kind::kKey, .key = key}); }

  ui::Canvas& canvas = engine::SceneRoot().AddChild("Canvas").Add<ui::Canvas>();
};
