#pragma once

#include "engine/scene/singleton.h"

namespace shell {

// How a list row finds its screen: each of these panels carries the controller of one list. It sits
// on the menu's camera, and each panel's builder fills in its own field.
class CallbackReferenceManager : public engine::Singleton<CallbackReferenceManager> {
 public:
  using Panel = engine::Handle<engine::Node>;

  Panel PanelContainerNew, PanelContainerTopRated, PanelContainerCommunityByFriends;
  Panel PanelContainerCreated, PanelContainerFavourite, PanelContainerByFriends;
  Panel PanelAchievement, PanelAlert, PanelAlertRequestLife;
};

}  // namespace shell
