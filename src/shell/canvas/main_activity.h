// The header's view of the signed-in player: picture, name, gems and levels solved. It sits on the
// common canvas's node.
#pragma once

#include <string_view>

#include "engine/scene/singleton.h"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace shell {

class MainActivity : public engine::Singleton<MainActivity> {
 public:
  engine::Handle<ui::Image> UserAvatar;
  engine::Handle<ui::Label> UserName, UserLevel, UserGems;

  base::Signal<> OnAssignCurrentUserSuccess;

  // Refreshes everything from the hub's current user. `caller` is for the log, should there be
  // none.
  void AssignCurrentUser(std::string_view caller);
  void ClearUserImage();
};

}  // namespace shell
