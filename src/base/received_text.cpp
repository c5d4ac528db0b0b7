#include "base/received_text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "base/unicode.h"

namespace base {
namespace {

constexpr std::string_view kNameStart = "\u2068";
constexpr std::string_view kNameEnd = "\u2069";
constexpr std::string_view kCutMark = "…";
// Characters found ahead of those still wanted, so that a run of what draws as nothing is walked
// in a few steps and not one at a time.
constexpr std::size_t kLookAhead = 64;

struct Kept {
  std::size_t characters = 0;
  bool whole = true;     // Nothing that would show was left out at the end.
  bool thinned = false;  // Marks or code points of a character were left out.
};

// Appends to `out` the characters of `piece` that show, up to `most` of them, each with no more
// than a few marks and code points. Where more would show, the last gives way to the mark of a
// cut, which the caller adds, so that a text read again is kept as it is. The characters past
// them are not looked at.
Kept KeepCharacters(std::string_view piece, std::size_t most, bool in_name, std::string& out) {
  Kept kept;
  std::size_t last_start = out.size();
  std::size_t at = 0;
  while (at < piece.size()) {
    const std::string_view ahead = piece.substr(at);
    const std::vector<std::size_t> bounds =
        CharacterBounds(ahead, most - kept.characters + kLookAhead);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(ahead.data());
    for (std::size_t i = 1; i < bounds.size(); ++i) {
      const std::size_t before = out.size();
      CharacterPieces character;
      bool shows = false;
      for (auto from = static_cast<std::int32_t>(bounds[i - 1]);
           from < static_cast<std::int32_t>(bounds[i]);) {
        const std::int32_t start = from;
        UChar32 c = 0;
        U8_NEXT(bytes, from, static_cast<std::int32_t>(bounds[i]), c);
        if (c >= 0 && IsDirectionControl(static_cast<char32_t>(c))) continue;
        // A name is one line.
        if (c >= 0 && in_name && IsControl(static_cast<char32_t>(c))) continue;
        if (!character.Keep(c < 0 ? 0xFFFD : static_cast<char32_t>(c))) {
          kept.thinned = true;
          continue;
        }
        shows = true;
        if (c < 0) {
          out += "\uFFFD";
        } else {
          out.append(ahead.substr(start, from - start));
        }
      }
      // What draws as nothing is no character of the text.
      if (!shows) continue;
      if (kept.characters == most) {
        out.resize(kept.characters > 0 ? last_start : before);
        kept.characters -= kept.characters > 0 ? 1 : 0;
        kept.whole = false;
        return kept;
      }
      last_start = before;
      ++kept.characters;
    }
    at += bounds.back();
    if (bounds.size() == 1) break;
  }
  return kept;
}

std::string Bounded(std::string_view text, std::size_t most,
                    std::optional<std::size_t> most_of_a_name, std::string_view what) {
  std::string out;
  std::size_t characters = 0;
  bool cut = false, thinned = false, words_cut = false;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t name_at = most_of_a_name ? rest.find(kNameStart) : std::string_view::npos;
    const Kept words = KeepCharacters(rest.substr(0, name_at), most - characters, false, out);
    characters += words.characters;
    thinned |= words.thinned;
    if (!words.whole) {
      cut = words_cut = true;
      break;
    }
    if (name_at == std::string_view::npos) break;
    rest.remove_prefix(name_at + kNameStart.size());
    // A name that is never closed runs to the end, and is closed here.
    const std::size_t name_end = rest.find(kNameEnd);
    out += kNameStart;
    const Kept name = KeepCharacters(rest.substr(0, name_end),
                                     std::min(*most_of_a_name, most - characters), true, out);
    characters += name.characters;
    thinned |= name.thinned;
    if (!name.whole) out += kCutMark, ++characters;
    out += kNameEnd;
    if (!name.whole) {
      cut = true;
      // The sentence goes on after a long name, unless it has no room left.
      if (characters >= most) break;
    }
    rest = name_end == std::string_view::npos ? std::string_view()
                                              : rest.substr(name_end + kNameEnd.size());
  }
  if (words_cut) out += kCutMark;
  if (cut || thinned) {
    LogWarning("{} of {} bytes was cut to {}: at most {} characters, {} marks on one", what,
               text.size(), out.size(), most, kMostMarksOnACharacter);
  }
  return out;
}

}  // namespace

std::string ReceivedText(std::string_view text, std::size_t most, std::string_view what) {
  return Bounded(text, most, std::nullopt, what);
}

std::string ReceivedSentence(std::string_view text, std::size_t most, std::size_t most_of_a_name,
                             std::string_view what) {
  return Bounded(text, most, most_of_a_name, what);
}

}  // namespace base
