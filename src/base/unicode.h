// What people write, in any script: names in the order of the player's language, found by what is
// typed whatever its case or the form its accents were written in, and the characters a reader
// sees, which may each be several code points (e and its accent, a flag).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The language whose order names follow, as a locale names it ("sv_SE"), or "" for the root order,
// which suits most languages. The device's, unless UseCulture chose another for this run.
std::string Culture();
// The culture that the process's locale settings name, read as the C library reads them for
// ordering: LC_ALL, else LC_COLLATE, else LANG, the first that is set and not empty. "C", "POSIX"
// and nothing at all name none. A null pointer is a setting that is not there.
std::string CultureOfLocale(const char* all, const char* collate, const char* lang);
// Orders names by `culture` in place of the device's, until the next run of the game starts.
void UseCulture(std::string culture);

// Negative when `a` comes before `b` in the culture's order, zero when they sort alike; "" comes
// before any name.
int CompareInCulture(std::string_view a, std::string_view b);

// The form in which a name and what is typed to find it are compared: both composed alike, and
// their case folded, so that "É" typed in one piece finds "É" written as E and its accent, and "σ"
// finds "Σ" and "ς".
std::string SearchForm(std::string_view text);

// Where each character that a reader sees as one begins, in code points, followed by the end:
// {0, 2, 3} for "e", U+0301 and "x". An empty text gives {0}.
std::vector<std::size_t> CharacterBounds(std::u32string_view text);
// The same for UTF-8, in bytes, of no more than the first `most` characters: {0, 3, 4} for "e",
// U+0301 and "x", and {0, 3} when only one is wanted. Bytes that are no character stand alone.
std::vector<std::size_t> CharacterBounds(std::string_view text, std::size_t most = SIZE_MAX);

// A name as a server or another player sent it, made fit to keep and show: without the controls
// that would steer the text around it or disguise it (overrides, embeddings and isolates), with no
// more than a few marks on one character, and cut, with a line in the log, where it runs longer
// than any screen shows. Bytes that are no character become U+FFFD.
std::string ReceivedName(std::string_view text);
// What ReceivedName keeps at most: characters of a name, marks on one character, and code points
// of one character (the longest emoji sequences have ten).
inline constexpr std::size_t kLongestReceivedName = 256;
inline constexpr std::size_t kMostMarksOnACharacter = 8;
inline constexpr std::size_t kMostCodePointsOfACharacter = 16;

// The work that ordering and searching names has done on this thread, counted where it is done:
// whatever grows with the length of a name, and not with what a screen shows of it, shows here on
// any machine.
struct NameWork {
  std::uint64_t read = 0;      // Code points read to keep a piece of a name.
  std::uint64_t compared = 0;  // Bytes handed to the order of names.
  std::uint64_t folded = 0;    // Bytes handed to the folding of case and accents.
};
NameWork& NameWorkDone();

// Whether `c` is a mark that goes on the character before it: an accent, a vowel sign, a ring.
bool IsMark(char32_t c);

// Of the code points of one character, handed over in order, whether each is kept: no more than
// kMostMarksOnACharacter marks, and no more than kMostCodePointsOfACharacter in all. No script
// needs more, and a longer one costs the square of its length to lay out.
class CharacterPieces {
 public:
  bool Keep(char32_t c);

 private:
  std::size_t code_points_ = 0;
  std::size_t marks_ = 0;
};

// Whether the first letter of `text` that has a direction of its own reads from the right, and
// nothing where none has one. What an isolate holds (U+2066 to U+2068, up to its U+2069) does not
// count: it is how the bidirectional rules find the direction of a paragraph.
std::optional<bool> FirstStrongReadsFromTheRight(std::string_view text);
// The direction that `c` has of its own: false for a letter that reads from the left, true for one
// that reads from the right, and nothing for a digit, a blank or a sign.
std::optional<bool> StrongDirectionOf(char32_t c);

// Whether `c` draws as nothing, even where no font has it: a direction mark, a joiner, a variation
// selector, a Hangul filler.
bool IsDefaultIgnorable(char32_t c);
// Whether `c` is one whose meaning only the font that draws it knows, as the icons' letters are.
bool IsPrivateUse(char32_t c);
// Whether `c` is a control character, C0 or C1, which text that people read holds none of.
bool IsControl(char32_t c);

}  // namespace base
