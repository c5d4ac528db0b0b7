// The running world: the scene tree, its clock and its input. It needs no window; whoever owns it
// calls Step once a frame. There is one at a time, and game code reaches it through the free
// functions of find.h, time.h, input.h and scenes.h.
#pragma once

#include "base/service.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Stage {
 public:
  Stage();
  ~Stage();

  static Stage& Current() { return base::Use<Stage>(); }

  // One frame: input, starts, fixed steps, updates, tweens, delayed calls and routines, late
  // updates, destruction, a change of scene. A long hitch counts as no more than a third of a
  // second.
  void Step(Seconds elapsed);
  void SetPaused(bool paused);
  // Tells the components that the game is ending, and destroys them. The destructor does it too.
  void Shutdown();

  // Everything: the active scene, and what is kept across scenes.
  Node& Root() { return root_; }

  // The picture's size in pixels.
  Vec2 screen_size{1280, 720};
  bool quit_requested = false;

  // Where the other parts of the engine join the frame.
  base::Signal<> InputReady;  // Before any component's step.
  base::Signal<> FrameEnded;  // Everything is in its place for drawing.

  // Lets a part of the engine keep one T for as long as the stage lives. Its Step, if it has one,
  // runs between the updates and the routines.
  template <class T>
  T& Shared() {
    for (const auto& shared : shared_) {
      if (*shared.type == typeid(T)) return *static_cast<T*>(shared.value.get());
    }
    const auto value = std::make_shared<T>();
    shared_.push_back({&typeid(T), value});
    if constexpr (requires { value->Step(); }) animate_.Subscribe(value.get(), &T::Step).Detach();
    return *value;
  }

 private:
  friend class Component;
  friend class Node;
  friend const FrameTime& Time();
  friend float TimeScale();
  friend void SetTimeScale(float scale);
  friend InputState& Input();
  friend SceneLoader& Scenes();
  friend Node& SceneRoot();
  friend Node& KeptRoot();

  struct SharedValue {
    const std::type_info* type;
    std::shared_ptr<void> value;
  };

  struct Doom {
    Handle<Node> node;
    double due;
  };

  void AdvanceTime(float elapsed);
  void StartPending();
  void RunStep(Component::Step step, void (Component::*callback)());
  void TellActive(const std::function<void(Component&)>& tell);
  void DestroyDoomed();
  void DestroyNow(Node& node);
  void ChangeScene();

  base::Provided<Stage> provided_{*this};
  FrameTime time_;
  float time_scale_ = 1;
  float smooth_real_delta_ = 0;
  float fixed_time_owed_ = 0;
  bool paused_ = false;
  InputState input_;
  SceneLoader scenes_;
  Scheduler scheduler_;
  base::Signal<> animate_;
  std::vector<SharedValue> shared_;
  Node root_{"Stage"};
  Node* kept_ = &root_.AddChild("Kept");
  Node* scene_ = &root_.AddChild("Scene");
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> stepping_;
  std::vector<Handle<Component>> doomed_components_;
  std::vector<Doom> doomed_nodes_;
};

}  // namespace engine
