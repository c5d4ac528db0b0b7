#pragma once

#include "engine/scene/node.h"

namespace engine {

// A component of which there is one. The first to be created is the instance, whether its node
// stays active or not; a later one destroys its own node and gets no callback. To survive a change
// of scene, call KeepAcrossScenes(node()) in OnCreate.
template <class T>
class Singleton : public Component {
 public:
  // Throws when there is none.
  static T& Instance() { return *instance_; }
  static T* Find() { return instance_.get(); }

 private:
  bool Admit() final {
    if (instance_) {
      node().Destroy();
      return false;
    }
    instance_ = static_cast<T*>(this);
    return true;
  }

  static inline Handle<T> instance_;
};

}  // namespace engine
