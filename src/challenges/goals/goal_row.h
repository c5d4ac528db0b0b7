#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "records/achievement_info.h"

namespace shell {
class WebPicture;
}
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace challenges {

using GoalPtr = std::shared_ptr<records::AchievementInfo>;

// An achievement or a daily challenge in a list.
class GoalRow : public engine::Component {
 public:
  engine::Handle<shell::WebPicture> Icon;
  engine::Handle<ui::Label> Title;  // Daily challenges have none.
  engine::Handle<ui::Label> Description, Money, Progress;
  engine::Handle<ui::Image> ProgressBar;
  engine::Handle<ui::Button> Claim;
  engine::Handle<engine::Node> Claimed;

  // All but the icon and the choice between Claim and Claimed.
  void Show(const records::AchievementInfo& goal);
  void ShowClaimed(bool claimed);
};

}  // namespace challenges
