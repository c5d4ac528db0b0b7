// A remark that shows for a second, in play and in the editor.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace puzzle {

// Its node is hidden while there is nothing to say.
class MessageLine : public engine::Component {
 public:
  engine::Handle<ui::Label> text;

  void Show(std::string message);
};

}  // namespace puzzle
