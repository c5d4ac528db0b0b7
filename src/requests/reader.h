// Reads what the server sent without ever failing: a missing element or an unreadable text gives
// the default that the caller names, and everything below a missing element is missing too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "base/numbers.h"

namespace xmpp {
class XmlElement;
}

namespace requests {

// A view of one element, or of none. Children are looked up in the element's own namespace.
class Reader {
 public:
  explicit Reader(const xmpp::XmlElement* element) : element_(element) {}

  explicit operator bool() const { return element_ != nullptr; }

  // The first child of that name.
  Reader Child(std::string_view name) const;
  std::vector<Reader> Children(std::string_view name) const;
  // The texts of the children of that name, in order.
  std::vector<std::string> Texts(std::string_view name) const;

  std::string Text() const;
  std::string Attribute(std::string_view name) const;
  // Nothing when the element lacks the attribute.
  std::optional<std::string> FindAttribute(std::string_view name) const;

  // The rest read the first child of that name.
  std::optional<std::string> FindText(std::string_view name) const;
  std::optional<int> FindInt(std::string_view name) const;
  std::optional<std::int64_t> FindInt64(std::string_view name) const;
  std::string Text(std::string_view name) const { return Child(name).Text(); }
  // A text for a screen to show, kept to what it shows (base::ReceivedText); `what` names it in
  // the log line of a cut.
  std::string Shown(std::string_view name, std::size_t most, std::string_view what) const;
  std::optional<std::string> FindShown(std::string_view name, std::size_t most,
                                       std::string_view what) const;
  std::optional<std::string> FindShownAttribute(std::string_view name, std::size_t most,
                                                std::string_view what) const;
  // A sentence that the server built around players' names (base::ReceivedSentence).
  std::string Sentence(std::string_view name, std::size_t most, std::string_view what) const;
  int Int(std::string_view name, int fallback = 0) const;
  std::int64_t Int64(std::string_view name, std::int64_t fallback = 0) const;
  double Number(std::string_view name, double fallback = 0) const;
  // The word "true" or "false".
  bool Bool(std::string_view name, bool fallback = false) const;
  // True for a child that is empty or holds 1.
  bool Flag(std::string_view name) const;

  template <class E>
  E Enum(std::string_view name, E fallback) const {
    return base::ParseEnum<E>(Text(name)).value_or(fallback);
  }

  template <class E>
  E EnumIgnoreCase(std::string_view name, E fallback) const {
    return base::ParseEnumIgnoreCase<E>(Text(name)).value_or(fallback);
  }

 private:
  const xmpp::XmlElement* element_;
};

// The member that `by_name` finds for `text`, or else the one whose number it is.
template <class E>
std::optional<E> MemberByNameOrNumber(std::string_view text,
                                      std::optional<E> (*by_name)(std::string_view)) {
  const auto number = base::ParseInt(text);
  return by_name(number ? base::NameOf(static_cast<E>(*number)) : text);
}

// For the records that the game shares by identity.
template <class Record>
std::shared_ptr<Record> Share(Record record) {
  return std::make_shared<Record>(std::move(record));
}

}  // namespace requests
