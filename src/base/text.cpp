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

namespace {

// The words of a text that have a direction of their own, and how many of them read from the
// right: an isolate is one word, whose direction is its first letter that has one.
class WordCount {
 public:
  void Add(char32_t c) {
    const auto kind = u_charDirection(static_cast<UChar32>(c));
    if (kind == U_LEFT_TO_RIGHT_ISOLATE || kind == U_RIGHT_TO_LEFT_ISOLATE ||
        kind == U_FIRST_STRONG_ISOLATE) {
      if (isolates_++ == 0) {
        EndWord();
        if (kind != U_FIRST_STRONG_ISOLATE) word_ = kind == U_RIGHT_TO_LEFT_ISOLATE;
      }
    } else if (kind == U_POP_DIRECTIONAL_ISOLATE) {
      if (isolates_ > 0 && --isolates_ == 0) EndWord();
    } else if (isolates_ == 0 && (kind == U_WHITE_SPACE_NEUTRAL || kind == U_SEGMENT_SEPARATOR ||
                                  kind == U_BLOCK_SEPARATOR)) {
      EndWord();
    } else if (!word_ && isolates_ <= 1) {
      // Inside an isolate, only its own letters count, not those of one nested in it.
      word_ = StrongDirectionOf(c);
    }
  }

  bool MostlyFromTheRight() {
    EndWord();
    constexpr std::size_t kPercent = 40;
    // Names set apart weigh in a sentence around them; without one, there is nothing to weigh them
    // against, and the text reads as its first letter outside them, of which it has none.
    return outside_ > 0 && from_the_right_ * 100 > words_ * kPercent;
  }

 private:
  void EndWord() {
    if (word_) {
      ++words_;
      from_the_right_ += *word_ ? 1 : 0;
      outside_ += in_isolate_ ? 0 : 1;
    }
    word_.reset();
    in_isolate_ = isolates_ > 0;
  }

  std::size_t words_ = 0;
  std::size_t from_the_right_ = 0;
  std::size_t outside_ = 0;  // Words that are not isolates.
  bool in_isolate_ = false;  // Whether the word being read is an isolate.
  std::size_t isolates_ = 0;
  std::optional<bool> word_;  // The direction of the word being read, once a letter gave it.
};

// One paragraph of InItsDirection.
void AppendInItsDirection(std::string_view paragraph, std::string& out) {
  constexpr char32_t kEndOfIsolate = 0x2069;
  std::string kept;
  std::size_t open_isolates = 0;
  WordCount words;
  while (!paragraph.empty()) {
    const std::string_view rest = paragraph;
    const char32_t c = TakeCodePoint(paragraph);
    if (c >= 0x2066 && c <= 0x2068) {
      ++open_isolates;
    } else if (c == kEndOfIsolate && open_isolates > 0) {
      --open_isolates;
    } else if (IsDirectionControl(c)) {
      continue;
    }
    words.Add(c);
    kept += rest.substr(0, rest.size() - paragraph.size());
  }
  for (; open_isolates > 0; --open_isolates) kept += "\u2069";
  const bool from_the_right = words.MostlyFromTheRight();
  // A mark that reads the chosen way goes first where the first letter reads the other.
  if (FirstStrongReadsFromTheRight(kept).value_or(false) != from_the_right) {
    out += from_the_right ? "\u200F" : "\u200E";
  }
  out += kept;
}

}  // namespace

bool ReadsFromTheRight(std::string_view text) {
  WordCount words;
  while (!text.empty()) words.Add(TakeCodePoint(text));
  return words.MostlyFromTheRight();
}

std::string InItsDirection(std::string_view text) {
  std::string result;
  for (auto newline = text.find('\n');; newline = text.find('\n')) {
    AppendInItsDirection(text.substr(0, newline), result);
    if (newline == text.npos) break;
    result += '\n';
    text.remove_prefix(newline + 1);
  }
  return result;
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
