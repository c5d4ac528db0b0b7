// Values as the harness reads them from a command line and writes them in an event line.
//
// Read: a text, number or address is one word; a list is values separated by commas; a record is
// the `field=value` words that name its fields. Written: an absent value is "null", an empty
// text "\"\"", a list "[a,b]", a record its `field=value` pairs, in braces when it is nested.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "card_table/records.h"
#include "records/jid.h"

namespace card_table {

// The words of a command line that are still to be read.
using Words = std::deque<std::string>;

// ---- Writing ----

void Show(std::string& out, const std::string& text);
void Show(std::string& out, const records::Jid& jid);
void Show(std::string& out, bool flag);

template <class T>
requires std::is_arithmetic_v<T>
void Show(std::string& out, T number) { out += std::to_string(number); }

template <class T>
requires std::is_enum_v<T>
void Show(std::string& out, T value) {
  out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
}

template <class T>
void Show(std::string& out, const std::optional<T>& value);
template <class T>
void Show(std::string& out, const std::shared_ptr<T>& value);
template <class T>
void Show(std::string& out, const std::vector<T>& list);

template <class T>
concept Record = requires(const T& record) {
  Describe(record, [](std::string_view, const auto&) {});
};

// A nested record shows in braces; an event's own payload does not.
template <Record T>
void Show(std::string& out, const T& record, bool nested = true) {
  if (nested) out += '{';
  bool first = true;
  Describe(record, [&](std::string_view name, const auto& value) {
    if (!std::exchange(first, false)) out += ' ';
    out += name;
    out += '=';
    Show(out, value);
  });
  if (nested) out += '}';
}

template <class T>
void Show(std::string& out, const std::optional<T>& value) {
  if (value) return Show(out, *value);
  out += "null";
}

template <class T>
void Show(std::string& out, const std::shared_ptr<T>& value) {
  if (value) return Show(out, *value);
  out += "null";
}

template <class T>
void Show(std::string& out, const std::vector<T>& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    Show(out, list[i]);
  }
  out += ']';
}

// ---- Reading ----

// Each gives false when the words do not hold such a value.
bool Read(std::string_view word, std::string& text);
bool Read(std::string_view word, records::Jid& jid);
bool Read(std::string_view word, bool& flag);

template <class T>
requires std::is_integral_v<T>
bool Read(std::string_view word, T& number) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc() && end == word.data() + word.size();
}

template <class T>
bool Read(std::string_view word, std::optional<T>& value) {
  return Read(word, value.emplace());
}

template <class T>
bool Read(std::string_view word, std::vector<T>& list) {
  list.clear();
  for (std::size_t start = 0; start < word.size();) {
    const std::size_t comma = std::min(word.find(',', start), word.size());
    if (!Read(word.substr(start, comma - start), list.emplace_back())) return false;
    start = comma + 1;
  }
  return true;
}

// A record takes the leading words that set one of its fields.
template <Record T>
bool Take(Words& words, T& record) {
  while (!words.empty()) {
    const std::string& word = words.front();
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) break;
    bool known = false;
    bool read = false;
    Describe(record, [&](std::string_view name, auto& value) {
      if (name != std::string_view(word).substr(0, equals)) return;
      known = true;
      read = Read(std::string_view(word).substr(equals + 1), value);
    });
    if (!known || !read) return false;
    words.pop_front();
  }
  return true;
}

template <class T>
bool Take(Words& words, T& value) {
  if (words.empty() || !Read(words.front(), value)) return false;
  words.pop_front();
  return true;
}

// What a command's help says of an argument.
template <class T>
std::string Kind() {
  if constexpr (Record<T>) {
    std::string fields;
    const T example{};
    Describe(example, [&](std::string_view name, const auto&) {
      fields += (fields.empty() ? "" : " ") + std::string(name) + "=…";
    });
    return "[" + fields + "]";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "true|false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return "NUMBER";
  } else if constexpr (std::is_same_v<T, records::Jid>) {
    return "ADDRESS";
  } else if constexpr (
      requires { typename T::value_type; } && requires(T t) { t.has_value(); }) {
    return Kind<typename T::value_type>();
  } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
    return Kind<typename T::value_type>() + ",…";
  } else {
    return "TEXT";
  }
}

}  // namespace card_table
