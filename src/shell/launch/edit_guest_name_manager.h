#pragma once

#include "engine/scene/node.h"

namespace ui {
class Label;
class TextInput;
}  // namespace ui

namespace shell {

// The dialog in which a guest chooses a display name.
class EditGuestNameManager : public engine::Component {
 public:
  engine::Handle<ui::TextInput> GuestName;
  engine::Handle<ui::Label> ErrorText;

  void OnOkClick();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shell
