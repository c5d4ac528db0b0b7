#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "base/unicode.h"

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsLetterOrDigit(char c) { return LowerCase(c) != UpperCase(c) || (c >= '0' && c <= '9'); }

// Removes the first code point of `text`, which is not empty, and returns it.
char32_t TakeCodePoint(std::string_view& text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::int32_t at = 0;
  UChar32 code = 0;
  U8_NEXT(bytes, at, length, code);
  text.remove_prefix(at);
  return code < 0 ? kReplacement : static_cast<char32_t>(code);
}

// The byte at which the character after the first `count` begins.
std::size_t CharacterEnd(std::string_view text, std::size_t count) {
  return CharacterBounds(text, count).back();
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
  while (!text.empty()) result += TakeCodePoint(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t code : text) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    char bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, code);
    result.append(bytes, length);
  }
  return result;
}

std::size_t CharacterCount(std::string_view text) { return CharacterBounds(text).size() - 1; }

std::string FirstCharacters(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, CharacterEnd(text, count)));
}

std::string LastCharacters(std::string_view text, std::size_t count) {
  const std::vector<std::size_t> bounds = CharacterBounds(text);
  return std::string(text.substr(bounds[bounds.size() - 1 - std::min(bounds.size() - 1, count)]));
}

std::string Shorten(std::string_view text, std::size_t limit, std::size_t keep,
                    std::string_view mark) {
  // One character past the limit is enough to know that the text is longer.
  const std::vector<std::size_t> bounds = CharacterBounds(text, limit + 1);
  if (bounds.size() <= limit + 1) return std::string(text);
  return FirstCharacters(text, keep).append(mark);
}

bool IsDirectionControl(char32_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Isolated(std::string_view text) {
  std::string result("\u2068");
  while (!text.empty()) {
    const std::string_view rest = text;
    if (!IsDirectionControl(TakeCodePoint(text)))
      result.append(rest.substr(0, rest.size() - text.size()));
  }
  return result.append("\u2069");
}

// A mark before a sentence whose first letter outside any isolate reads from the right, a name
// that a server wrote in plain say; and nothing left that would turn the rest round: overrides,
// embeddings, an isolate closed twice or left open.
std::string LeftToRight(std::string_view sentence) {
  constexpr char32_t kEndOfIsolate = 0x2069;
  std::string result;
  std::size_t open_isolates = 0;
  std::optional<bool> first_reads_from_right;
  bool last_reads_from_right = false;
  while (!sentence.empty()) {
    const std::string_view rest = sentence;
    const char32_t c = TakeCodePoint(sentence);
    const std::string_view bytes = rest.substr(0, rest.size() - sentence.size());
    if (c >= 0x2066 && c <= 0x2068) {
      ++open_isolates;
    } else if (c == kEndOfIsolate && open_isolates > 0) {
      --open_isolates;
    } else if (IsDirectionControl(c)) {
      continue;
    } else if (open_isolates == 0) {
      // The letters outside any isolate: the first sets the line's direction.
      const auto direction = u_charDirection(static_cast<UChar32>(c));
      const bool from_left = direction == U_LEFT_TO_RIGHT;
      const bool from_right = direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
      if (from_left || from_right) {
        if (!first_reads_from_right) first_reads_from_right = from_right;
        last_reads_from_right = from_right;
      }
    }
    result += bytes;
  }
  for (; open_isolates > 0; --open_isolates) result += "\u2069";
  // A sentence of the game's own ends in its words, whichever name it begins with; a text in a
  // right-to-left script through to its end, as the server may send, keeps that direction.
  const bool turned = first_reads_from_right.value_or(false) && !last_reads_from_right;
  return turned ? "\u200E" + result : result;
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
