// Texts that a server or another player sent for a screen to show: a chat line, an alert, a
// notice at the table. Each is read no longer than its screen can show, so that neither its
// layout nor its memory grows with what was sent.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// What the screens show at most, in characters, of each kind of text that comes from outside.
// A chat line: the table's notice gives it two of its three lines.
inline constexpr std::size_t kLongestChatLine = 120;
// An alert: its row holds two lines of the smaller type.
inline constexpr std::size_t kLongestAlert = 160;
// A player's name in a sentence of the server's, such as an alert's, which leaves the sentence's
// own words room in the same row.
inline constexpr std::size_t kLongestNameInASentence = 24;
// A heading: one line over a dialog.
inline constexpr std::size_t kLongestHeading = 80;
// A message in a dialog, which holds some eight lines of it.
inline constexpr std::size_t kLongestMessage = 800;
// A notice that a toast or the table shows for a moment.
inline constexpr std::size_t kLongestNotice = 200;
// The name of a thing in a store, a list or a tab, such as a gift, a dealer, a theme or a game:
// one short line under its picture.
inline constexpr std::size_t kLongestLabel = 40;
// A figure that the server sends as text, such as money, a cost, a level or a rank: longer than
// any number the game reads, so that a true one is never cut.
inline constexpr std::size_t kLongestFigure = 32;

// `text` made fit to show, as ReceivedName makes a name: without the controls that would steer the
// text around it, with no more than a few marks on one character, and no longer than `most`
// characters; a text that was cut ends in "…", with a line in the log that names `what`. Bytes
// that are no character become U+FFFD. Only the first `most` characters are ever looked at.
std::string ReceivedText(std::string_view text, std::size_t most, std::string_view what);

// The same for a sentence that the server built around players' names, each of which it set apart
// between U+2068 and U+2069: those stay, and each name between them is kept to `most_of_a_name`
// characters, so that the sentence's own words still show after a long one. A name keeps no line
// break, and one that was cut ends in "…" within its marks.
std::string ReceivedSentence(std::string_view text, std::size_t most, std::size_t most_of_a_name,
                             std::string_view what);

}  // namespace base
