#pragma once

#include <string>
#include <typeinfo>

#include "base/type_name.h"
#include "engine/scene/find.h"
#include "engine/scene/singleton.h"

namespace shell {

namespace detail {
// True the first time it is asked about `type` on the running stage.
bool IsFirstUse(const std::type_info& type);
}  // namespace detail

// A service that is made when first asked for and lasts to the end of the run. It has a node to
// itself, named T::kNodeName or else after the class. A later copy destroys only itself.
template <class T>
class MonoSingleton : public engine::Singleton<T> {
 public:
  // Throws once the instance has been destroyed.
  static T& Instance() { return *engine::Handle<T>(TryInstance()); }

  // Null once the instance has been destroyed; none is made in its place.
  static T* TryInstance() {
    if (detail::IsFirstUse(typeid(T))) {
      if (T* placed = engine::Singleton<T>::Find()) {
        engine::KeepAcrossScenes(placed->node());
      } else {
        engine::KeptRoot().AddChild(NodeName()).template Add<T>();
      }
    }
    return engine::Singleton<T>::Find();
  }

 private:
  static std::string NodeName() {
    if constexpr (requires { T::kNodeName; }) {
      return std::string(T::kNodeName);
    } else {
      const std::string name = base::TypeName(typeid(T));
      return name.substr(name.rfind(':') + 1);
    }
  }
};

}  // namespace shell
