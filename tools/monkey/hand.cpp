/*
 * Turns random choices into taps, drags, scrolling and keys for the driven game. An aimed point
 * comes from a fresh search of the scene, weighted by what has been touched before, while other
 * points fall anywhere on the screen. The touch counts last as long as the hand does, so early
 * choices steer later ones. Hold leaves the pointer down, which is why the taps and the next hold
 * lift it first.
 */
#include "monkey/hand.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/input.h"
#include "engine/scene/picking.h"
#include "engine/ui/button.h"
#include "support/game/screen.h"

namespace monkey {
namespace {

using engine::Node;
using engine::Vec2;
using platform::InputEvent;

struct Target {
  const Node* node;
  std::string name;
  double appeal = 0;
};

// The last few names on the way to `node`, without digits: the rows of a list are all one thing.
std::string NameOf(const Node& node) {
  constexpr int kNames = 3;
  std::string path;
  int names = 0;
  for (const Node* step = &node; step && names < kNames; step = step->Parent()) {
    if (step->name.empty()) continue;
    path = "/" + step->name + path;
    ++names;
  }
  // Under "List", the nodes "Row7" and "Row12" with a child "Buy" both give "/List/Row/Buy", and
  // share one touch count.
  std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
  return path;
}

std::vector<Target> Targets() {
  std::vector<Target> targets;
  engine::FindNode([&](const Node& node) {
    if (node.Find<ui::PointerHandler>() || node.Find<engine::BoxCollider>()) {
      targets.push_back({&node, NameOf(node)});
    }
    return false;
  });
  return targets;
}

}  // namespace

Vec2 Hand::Aim() {
  std::vector<Target> targets = Targets();
  // Fifty cubes together are no more tempting than a few buttons.
  std::map<std::string, int> alike;
  for (const Target& target : targets) ++alike[target.name];
  for (Target& target : targets) {
    const auto touched = touches_.find(target.name);
    const int touches = touched == touches_.end() ? 0 : touched->second;
    // Fifty untouched nodes of one name weigh 1/√50, about 0.14 each and 7 together, against 1 for
    // a single untouched node.
    target.appeal = 1 / std::sqrt((1. + touches) * alike[target.name]);
  }

  // A target without a point to tap is dropped and the rest are drawn again, so the loop ends.
  while (!targets.empty()) {
    const auto target = dice_.Weighted(targets, &Target::appeal);
    if (const auto point = support::TapPoint(*target->node)) {
      base::LogInfo("Monkey: on {} ({})", target->name, target->node->name);
      ++touches_[target->name];
      return *point;
    }
    targets.erase(target);
  }
  return Anywhere();
}

Vec2 Hand::Anywhere() {
  const Vec2 point = dice_.PointIn(engine::ScreenSize());
  base::LogInfo("Monkey: at {:.0f}, {:.0f}", point.x, point.y);
  return point;
}

void Hand::TapSomething() {
  Lift();
  game_.TapAt(Aim());
}

void Hand::TapTwice() {
  TapSomething();
  game_.TapAt(engine::Input().Pointer());
}

void Hand::TapAnywhere() {
  Lift();
  game_.TapAt(Anywhere());
}

void Hand::Drag() {
  Hold();
  Lift();
}

void Hand::Hold() {
  Lift();
  const Vec2 from = dice_.OneIn(3) ? Anywhere() : Aim();
  const Vec2 to = dice_.OneIn(2) ? Anywhere() : Aim();
  game_.Press(from);
  // With 0 steps the loop is skipped, and so is the division; with 3 the pointer stops at 1/3, 2/3
  // and the end.
  for (int steps = dice_.Below(4), step = 1; step <= steps; ++step) {
    game_.MoveTo(engine::Lerp(from, to, 1.f * step / steps));
  }
}

void Hand::Lift() {
  if (engine::Input().PointerHeld()) game_.Release();
}

void Hand::TurnWheel() { game_.Scroll(Anywhere(), dice_.Between(-8, 8)); }

void Hand::PressBack() { game_.Back(); }

void Hand::Type() {
  using enum InputEvent::Key;
  if (dice_.OneIn(2)) {
    game_.Type(dice_.OneOf<std::string>({"a", "Mia", " ", "<b>&\"'", "{0}%s", "../..",
                                         "é漢字🙂", "\xff\xc3", std::string(300, 'W')}));
  } else {
    const auto key = dice_.OneOf({kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter});
    engine::Input().Feed({.kind = InputEvent::Kind::kKey, .key = key});
    game_.Frame();
  }
}

}  // namespace monkey
