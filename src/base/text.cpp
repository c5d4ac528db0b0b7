#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsLetterOrDigit(char c) { return LowerCase(c) != UpperCase(c) || (c >= '0' && c <= '9'); }

// Removes the first character of `text`, which is not empty, and returns it.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead > 0xF4) return kReplacement;

  const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() < following) return kReplacement;
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallest[following] || code > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(following);
  return code;
}

std::string_view SkipCharacters(std::string_view text, std::size_t count) {
  for (; count > 0 && !text.empty(); --count) TakeCharacter(text);
  return text;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerCase);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperCase);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (const auto& piece : pieces) {
    if (&piece != &pieces.front()) result += separator;
    result += piece;
  }
  return result;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCharacter(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    result += static_cast<char>(kLead[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
      result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
  }
  return result;
}

std::size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

std::string FirstCharacters(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, text.size() - SkipCharacters(text, count).size()));
}

std::string LastCharacters(std::string_view text, std::size_t count) {
  const std::size_t length = CharacterCount(text);
  return std::string(SkipCharacters(text, length - std::min(length, count)));
}

std::string Shorten(std::string_view text, std::size_t limit, std::size_t keep,
                    std::string_view mark) {
  if (CharacterCount(text) <= limit) return std::string(text);
  return FirstCharacters(text, keep).append(mark);
}

std::string Isolated(std::string_view text) {
  return std::string("\u2068").append(text).append("\u2069");
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
  std::string result;
  for (const char c : text) {
    if (IsLetterOrDigit(c) || Contains("-._~", {&c, 1}) || Contains(keep, {&c, 1})) {
      result += c;
    } else {
      result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return result;
}

std::string PercentDecode(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    unsigned char byte = 0;
    const char* at = text.data();
    const bool escape =
        text.size() >= 3 && *at == '%' && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
    result += escape ? static_cast<char>(byte) : *at;
    text.remove_prefix(escape ? 3 : 1);
  }
  return result;
}

bool IsWebAddress(std::string_view text) {
  const auto end_of_scheme = text.find("://");
  if (end_of_scheme == text.npos) return false;
  const std::string scheme = ToLower(text.substr(0, end_of_scheme));
  const std::string_view rest = text.substr(end_of_scheme + 3);
  const auto is_control = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return (scheme == "http" || scheme == "https") && !rest.empty() &&
         !Contains("/?#: ", rest.substr(0, 1)) && std::ranges::none_of(text, is_control);
}

}  // namespace base
