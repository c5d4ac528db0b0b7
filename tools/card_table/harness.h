// Drives the facade's card-table half from command lines, and writes a line for each of its
// card-table events as the facade raises it. A new facade method or event is one line in
// commands.cpp.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "base/signal.h"
#include "card_table/values.h"
#include "session/vonsk_game_jabber.h"

namespace card_table {

using J = session::VonskGameJabber;

// What a command line gives for a parameter of these types, and how it becomes the argument.
template <class T>
struct Given {
  using type = std::remove_cvref_t<T>;
  static const type& Argument(const type& value) { return value; }
};
template <>
struct Given<records::SendGiftInfo> {
  using type = GiftOrder;
  static records::SendGiftInfo Argument(const GiftOrder& order) { return order.Order(); }
};
template <>
struct Given<const records::SendGiftInfo&> : Given<records::SendGiftInfo> {};
template <>
struct Given<records::ShowReplyData> {
  using type = ShowReply;
  static records::ShowReplyData Argument(const ShowReply& reply) { return reply.Data(); }
};
template <>
struct Given<const records::ShowReplyData&> : Given<records::ShowReplyData> {};

class Harness {
 public:
  // `print` takes each event line, on any thread; `push` has the server push a stanza to the
  // player and gives its id, or gives nothing.
  using Print = std::function<void(const std::string&)>;
  using Push = std::function<std::optional<std::string>(const std::string&)>;

  Harness(J& jabber, Print print, Push push);

  // Gives why the line could not be carried out; nothing once it is.
  std::optional<std::string> Run(const std::string& line);
  std::string Help() const;
  // Requests sent that have had no outcome yet.
  int Pending() const { return pending_; }

 private:
  struct Command {
    std::string usage;
    std::function<std::optional<std::string>(Words&)> run;
  };

  // The facade's methods, events and requests; commands.cpp lists them.
  void AddCommands();

  // A method that sends a request whose outcome is one of the two events.
  template <class R, class C, class... Args, class S, class SC, class E, class EC>
  void Request(std::string name, R (C::*method)(Args...), const char* success_name, S SC::*success,
               const char* error_name, E EC::*error) {
    Method(std::move(name), method, true);
    Event(success_name, success, true);
    Event(error_name, error, true);
  }

  // A method that sends nothing the harness could wait for.
  // What the method gives, such as a request's id, is not shown.
  template <class R, class C, class... Args>
  void Method(std::string name, R (C::*method)(Args...), bool answered = false) {
    std::string usage = name;
    ((usage += ' ' + Kind<typename Given<Args>::type>()), ...);
    const auto run = [this, method, answered](Words& words) -> std::optional<std::string> {
      std::tuple<typename Given<Args>::type...> values;
      std::optional<std::string> why;
      int place = 0;
      const auto take = [&](auto& value) {
        ++place;
        if (why || Take(words, value)) return;
        why = words.empty() ? "argument " + std::to_string(place) + " is missing"
                            : "cannot read argument " + std::to_string(place) + " from '" +
                                  words.front() + "'";
      };
      std::apply([&](auto&... value) { (take(value), ...); }, values);
      if (!why && !words.empty()) why = "one argument too many: '" + words.front() + "'";
      if (why) return why;
      if (answered) ++pending_;
      std::apply([&](const auto&... value) { (jabber_.*method)(Given<Args>::Argument(value)...); },
                 values);
      return std::nullopt;
    };
    commands_.insert_or_assign(std::move(name), Command{std::move(usage), run});
  }

  // An event whose every raise is printed. One that answers a request settles it.
  template <class C, class... Values>
  void Event(const char* name, base::Signal<Values...> C::*signal, bool settles = false) {
    events_ += (jabber_.*signal).Subscribe([this, name, settles](const Values&... values) {
      std::string line = name;
      ((line += ' ', ShowValue(line, values)), ...);
      print_(line);
      if (settles && pending_ > 0) --pending_;
    });
  }

  template <class T>
  static void ShowValue(std::string& line, const T& value) {
    if constexpr (Record<T>) {
      Show(line, value, /*nested=*/false);
    } else {
      Show(line, value);
    }
  }

  J& jabber_;
  Print print_;
  Push push_;
  std::map<std::string, Command> commands_;
  std::atomic<int> pending_ = 0;
  base::Subscriptions events_;
};

}  // namespace card_table
