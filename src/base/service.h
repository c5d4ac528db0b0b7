// How a layer reaches what it does not own: the device, the preferences, a higher layer behind an
// interface. Whoever wires the game, or a test, provides each for as long as it holds a Provided.
#pragma once

#include <atomic>
#include <typeinfo>

namespace base {

namespace detail {

template <class T>
inline std::atomic<T*> provided = nullptr;

[[noreturn]] void ThrowNotProvided(const std::type_info& type);

}  // namespace detail

// The provided T, or null.
template <class T>
T* Find() {
  return detail::provided<T>.load();
}

// The provided T; throws when there is none.
template <class T>
T& Use() {
  T* service = Find<T>();
  if (!service) detail::ThrowNotProvided(typeid(T));
  return *service;
}

// Provides `service` as the T until destroyed, and then puts back the one before it.
template <class T>
class [[nodiscard]] Provided {
 public:
  explicit Provided(T& service) : previous_(detail::provided<T>.exchange(&service)) {}
  ~Provided() { detail::provided<T> = previous_; }
  Provided(const Provided&) = delete;
  Provided& operator=(const Provided&) = delete;

 private:
  T* previous_;
};

}  // namespace base
