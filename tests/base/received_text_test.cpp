#include "base/received_text.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/unicode.h"
#include "support/log_watch.h"

namespace base {
namespace {

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

const std::string kStart = "\u2068", kEnd = "\u2069";

std::string Named(std::string_view name) { return kStart + std::string(name) + kEnd; }

// A text is kept as it was sent while it fits, and cut between characters, with a mark that says
// so, where it runs past what its screen shows.
TEST(ReceivedText, KeepsWhatFitsAndCutsTheRestBetweenCharacters) {
  struct Case {
    std::string sent, kept;
    bool logged;
  };
  const std::string accent = "e\u0301";
  for (const Case& one : std::vector<Case>{
           {"Hello you", "Hello you", false},
           {"Two\nlines", "Two\nlines", false},
           {Repeated("a", 10), Repeated("a", 10), false},
           {Repeated("a", 11), Repeated("a", 9) + "…", true},
           {Repeated(accent, 11), Repeated(accent, 9) + "…", true},
           {Repeated("👩\u200D👩\u200D👧", 12), Repeated("👩\u200D👩\u200D👧", 9) + "…", true},
           {"\u202Eevil\u202C " + Named("Ann"), "evil Ann", false},
           {Repeated("\u202E", 100'000) + "Hi", "Hi", false},
           {"A\xFF", "A\uFFFD", false},
           {"x" + Repeated("\u0301", 100), "x" + Repeated("\u0301", 8), true},
           {Repeated("a", 10) + "\u202E", Repeated("a", 10), false},
           {Repeated("a", 8'000'000), Repeated("a", 9) + "…", true},
       }) {
    const support::LogWatch log;
    EXPECT_EQ(ReceivedText(one.sent, 10, "A line"), one.kept) << one.kept;
    EXPECT_EQ(log.Saw("A line of " + std::to_string(one.sent.size()) + " bytes was cut"),
              one.logged)
        << one.kept;
    // What was kept is kept whole when it is passed on and read again.
    EXPECT_EQ(ReceivedText(one.kept, 10, "A line"), one.kept);
  }
}

// The server sets each name apart in its sentences: the name is cut, not the sentence's words.
TEST(ReceivedSentence, CutsANameAndKeepsTheWordsAroundIt) {
  struct Case {
    std::string sent, kept;
  };
  const std::string words = " asks you for a life.";
  for (const Case& one : std::vector<Case>{
           {Named("Ann") + words, Named("Ann") + words},
           {Named("דוד לוי") + words, Named("דוד לוי") + words},
           {Named(Repeated("Ab", 500'000)) + words, Named("AbAbAbA…") + words},
           {Named(Repeated("word ", 200'000)) + words, Named("word wo…") + words},
           {Named("Ann") + " and " + Named(Repeated("b", 20)) + " play.",
            Named("Ann") + " and " + Named(Repeated("b", 7) + "…") + " play."},
           // A name without its end runs to the end of the sentence, and is closed.
           {kStart + "Ann" + words, Named("Ann ask…")},
           // What would steer the sentence or break the name's line goes, in the name or outside.
           {"\u2069" + Named("A\u202E\u2068n\nn") + words, Named("Ann") + words},
           // The whole is bounded too: a sentence that runs long ends where its room does.
           {Named("Ann") + Repeated(" and on", 100), Named("Ann") + Repeated(" and on", 5) + " …"},
           {Repeated("x", 50) + Named("Ann"), Repeated("x", 39) + "…"},
           {Repeated("x", 36) + Named(Repeated("y", 9)) + words, Repeated("x", 36) + Named("yyy…")},
       }) {
    EXPECT_EQ(ReceivedSentence(one.sent, 40, 8, "An alert"), one.kept) << one.kept;
    EXPECT_EQ(ReceivedSentence(one.kept, 40, 8, "An alert"), one.kept);
  }
}

}  // namespace
}  // namespace base
