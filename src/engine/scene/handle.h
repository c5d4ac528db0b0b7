#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// What a Handle can point at: a node or a component.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 protected:
  Object() = default;
  ~Object() = default;

  // Empties every handle, ahead of the destructors.
  void Expire() { alive_.reset(); }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

[[noreturn]] void ThrowEmptyHandle();

// Refers to a node or component without owning it. It reads as empty once its target is gone, and
// following it then throws. T may be only declared where the handle is declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Object*>(target)->alive_;
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return alive_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (alive_.expired()) ThrowEmptyHandle();
    return *target_;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<bool> alive_;
};

}  // namespace engine
