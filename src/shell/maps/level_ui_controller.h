// Lists the levels of the local level file as buttons, each with its saved picture or its number.
// A tap makes that level the current one, and the back key loads the scene "Menu".
#pragma once

#include "engine/scene/node.h"

namespace shell {

class LevelUIController : public engine::Component {
 public:
  // A ui::Button with an image and a label.
  engine::Template buttonTemplate;
  engine::Handle<engine::Node> ParentPanel;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void AddButton(int level);
};

}  // namespace shell
