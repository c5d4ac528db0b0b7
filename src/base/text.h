// Helpers for UTF-8 text. Lengths and cuts count the characters that a reader sees, so that no
// letter loses its accent and no flag is halved; case is that of ASCII letters only, which is what
// the words of protocols and files need (base/unicode.h has what people write).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Keeps empty pieces: "a,,b," gives four, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// A byte that belongs to no valid character reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string LastCharacters(std::string_view text, std::size_t count);
// `text` itself up to `limit` characters; a longer one is cut to `keep`, followed by `mark`.
std::string Shorten(std::string_view text, std::size_t limit, std::size_t keep,
                    std::string_view mark);
// `text` between the marks that set it apart from the sentence around it (U+2068 and U+2069), so
// that a name in a right-to-left script keeps its own direction inside an English sentence and
// does not turn the sentence round. The marks draw as nothing. Whatever in `text` would steer the
// sentence or end the isolation early is left out.
std::string Isolated(std::string_view text);
// An override, an embedding or an isolate (U+202A-U+202E, U+2066-U+2069): what turns text round.
bool IsDirectionControl(char32_t c);
// Whether a text from outside, a message or an alert that the server wrote, reads from the right:
// when more than 40% of its words that have a direction of their own read from the right, a name
// set apart by isolation marks counting as one word; a text without one reads from the left. So a
// sentence of the game's reads from the left whichever name it holds, and a message written in
// Hebrew or Arabic from the right, whatever script its first or last word is in.
bool ReadsFromTheRight(std::string_view text);
// `text` made to read in the direction that ReadsFromTheRight gives each of its paragraphs (its
// lines, between "\n"), and with nothing left that would turn it round further: overrides,
// embeddings, an isolate closed twice or left open.
std::string InItsDirection(std::string_view text);

// Escapes every byte but letters, digits, "-._~" and the characters of `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});
// A "%" without two hex digits behind it stays as it is.
std::string PercentDecode(std::string_view text);
// Whether `text` is an http or https address with a host and no control characters.
bool IsWebAddress(std::string_view text);

}  // namespace base
