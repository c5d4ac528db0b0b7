// Ways into the running scene. Look-ups see active nodes only, and give null for nothing.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// The active scene's top node; what is made under it goes when the scene goes.
Node& SceneRoot();
// What is under this one survives every change of scene.
Node& KeptRoot();
inline void KeepAcrossScenes(Node& node) { node.SetParent(KeptRoot()); }

// The first active node, in tree order, for which `wanted` is true.
Node* FindNode(const std::function<bool(Node&)>& wanted);
Node* FindByName(std::string_view name);
Node* FindByTag(std::string_view tag);
std::vector<Node*> FindAllByTag(std::string_view tag);

template <class T>
T* FindComponent() {
  Node* holder = FindNode([](const Node& node) { return node.Find<T>() != nullptr; });
  return holder ? holder->Find<T>() : nullptr;
}

template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> all;
  FindNode([&all](const Node& node) {
    if (T* found = node.Find<T>()) all.push_back(found);
    return false;
  });
  return all;
}

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// The node of the running camera tagged kMainCameraTag, at the time of asking.
Node* MainCameraNode();

template <class T>
T* OnMainCamera() {
  Node* camera = MainCameraNode();
  return camera ? camera->Find<T>() : nullptr;
}

// The picture's size in pixels.
Vec2 ScreenSize();
// Ends the game after this frame.
void RequestQuit();

}  // namespace engine
