#pragma once

#include "engine/scene/component.h"

namespace shell {
class LevelThumbnail;
}

namespace social {

// Shows the chosen level's picture each time its panel opens, and answers the panel's favourite
// button. Only built-in levels and those of the my-levels screen have a picture here.
class PopupSliderThumbnailManager : public engine::Component {
 public:
  engine::Handle<shell::LevelThumbnail> levelThumbNail;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnAddedToFavourite();
};

}  // namespace social
