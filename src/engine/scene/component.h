// A piece of behaviour on a node. Its life, in order:
//
//   OnCreate   once, when its node is first active (inside SetActive, or Add on an active node)
//   OnEnable   whenever it becomes both enabled and on an active node
//   OnStart    once, before its first per-frame step
//   OnFixedUpdate, OnUpdate, OnLateUpdate
//   OnDisable  at once, whenever it stops being enabled on an active node
//   OnDestroy  at the end of the frame in which it was destroyed, if it was ever created
//
// An exception in any of them is logged, and the frame goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

class Component : public Object {
 public:
  virtual ~Component();

  // Not to be used in a constructor.
  Node& node() const { return *node_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active node.
  bool Running() const { return running_; }
  // Removes this component alone, at the end of the frame. Its node stops finding it at once.
  void Remove();

  // Runs `routine` at once, up to its first wait. It ends for good when the node is deactivated;
  // on an inactive node it is logged and does not start.
  RoutineSlot StartRoutine(Routine routine);
  // The same, after stopping the routine that `slot` names.
  void Restart(RoutineSlot& slot, Routine routine);
  void StopAllRoutines();

  // Delayed calls go on while the node is inactive. The name is for cancelling.
  void Invoke(std::string name, Seconds delay, std::function<void()> callback,
              Timeline timeline = Timeline::kGame);
  void InvokeRepeating(std::string name, Seconds delay, Seconds period,
                       std::function<void()> callback);
  // Without a name: all of this component's.
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name = {}) const;

  // Runs `callback`; if it throws, that is logged under this component's name.
  void Guarded(const std::function<void()>& callback) const;

 protected:
  Component();

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // Not overriding these three costs nothing per frame. Do not call them from an override.
  virtual void OnFixedUpdate() { steps_ &= ~kFixedUpdate; }
  virtual void OnUpdate() { steps_ &= ~kUpdate; }
  virtual void OnLateUpdate() { steps_ &= ~kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // These two reach every created component on an active node.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // Subscribes until this component is next disabled; call it from OnEnable. `handler` is one of
  // the component's methods or a lambda, and takes the signal's arguments or none.
  template <class Handler, class... Args>
  void Listen(base::Signal<Args...>& signal, Handler handler) {
    while_enabled_ += Subscribe(signal, std::move(handler));
  }

  // The same, until this component is destroyed; call it from OnCreate or OnStart.
  template <class Handler, class... Args>
  void ListenForLife(base::Signal<Args...>& signal, Handler handler) {
    for_life_ += Subscribe(signal, std::move(handler));
  }

 private:
  friend class Node;
  friend class Stage;

  enum Step : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // For Singleton and Listed, which must not take OnCreate and OnEnable from their subclasses.
  virtual bool Admit() { return true; }
  virtual void OnRunningChanged(bool /*running*/) {}

  template <class Handler, class... Args>
  base::Subscription Subscribe(base::Signal<Args...>& signal, Handler handler) {
    return signal.Subscribe(std::move(handler));
  }

  template <class Self, class Method, class... Args>
  base::Subscription Subscribe(base::Signal<Args...>& signal, Method Self::*method) {
    return signal.Subscribe(static_cast<Self*>(this), method);
  }

  void Create();
  // Brings `running_` into line with the enabled flag and the node.
  void Refresh();
  void Finish();

  Node* node_ = nullptr;
  base::Subscriptions while_enabled_;
  base::Subscriptions for_life_;
  unsigned steps_ = kFixedUpdate | kUpdate | kLateUpdate;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool finished_ = false;
  bool has_run_routines_ = false;
};

// A kind of component whose running instances can be walked without searching the scene.
template <class T>
class Listed : public Component {
 public:
  // In the order they were enabled. Copy it before enabling or disabling any.
  static const std::vector<T*>& All() { return all_; }

 private:
  void OnRunningChanged(bool running) final {
    if (running) {
      all_.push_back(static_cast<T*>(this));
    } else {
      std::erase(all_, static_cast<T*>(this));
    }
  }

  static inline std::vector<T*> all_;
};

}  // namespace engine
