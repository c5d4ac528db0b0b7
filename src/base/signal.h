// The one kind of event in the game. Subscribers run on the raising thread in the order they
// subscribed, and may subscribe, unsubscribe, raise or destroy the signal from inside a raise.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace base {

namespace detail {

struct Slot;
struct SlotList;

// What every Signal shares, whatever its arguments.
class SignalCore {
 public:
  using Handler = std::function<void(const void* arguments)>;

  SignalCore();
  ~SignalCore();
  // A copy starts without subscribers: they listen to one object, not to its value.
  SignalCore(const SignalCore&) : SignalCore() {}
  SignalCore& operator=(const SignalCore&) { return *this; }

  std::weak_ptr<Slot> Add(Handler handler);
  void Raise(const void* arguments) const;
  void Clear();
  bool Empty() const;

 private:
  std::shared_ptr<SlotList> slots_;
};

}  // namespace detail

// Ends its subscription when it is destroyed, reset or assigned to. It may outlive the signal.
// Ending it does not wait for a call that another thread has already begun.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void Reset();
  // Lets the subscriber stay for as long as the signal lives.
  void Detach() { slot_.reset(); }
  explicit operator bool() const;

 private:
  std::weak_ptr<detail::Slot> slot_;
};

// Subscriptions that end together.
class Subscriptions {
 public:
  Subscriptions& operator+=(Subscription subscription);
  void Clear();

 private:
  std::vector<Subscription> held_;
};

template <class... Args>
class Signal {
 public:
  // `handler` takes the signal's arguments, or none.
  template <class F>
  Subscription Subscribe(F handler) {
    return Subscription(core_.Add([handler = std::move(handler)](const void* packed) mutable {
      if constexpr (std::is_invocable_v<F&, const Args&...>) {
        std::apply(handler, *static_cast<const Packed*>(packed));
      } else {
        handler();
      }
    }));
  }

  template <class T, class Method>
  Subscription Subscribe(T* object, Method method) {
    return Subscribe([object, method]([[maybe_unused]] const Args&... args) {
      if constexpr (std::is_invocable_v<Method, T*, const Args&...>) {
        (object->*method)(args...);
      } else {
        (object->*method)();
      }
    });
  }

  // An exception from a subscriber ends the raise and reaches the caller.
  void Raise(const Args&... args) const {
    const Packed packed(args...);
    core_.Raise(&packed);
  }

  void Clear() { core_.Clear(); }
  bool HasSubscribers() const { return !core_.Empty(); }

 private:
  using Packed = std::tuple<const Args&...>;

  detail::SignalCore core_;
};

}  // namespace base
