#include "base/unicode.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/log.h"
#include "base/run_state.h"
#include "base/text.h"
#include "support/log_watch.h"

namespace base {
namespace {

using testing::ElementsAre;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::ranges::sort(names, [](const auto& a, const auto& b) { return CompareInCulture(a, b) < 0; });
  return names;
}

TEST(Culture, IsTheLocaleThatTheCLibraryWouldOrderBy) {
  struct Case {
    const char* all;
    const char* collate;
    const char* lang;
    const char* culture;
  };
  for (const Case& one : std::vector<Case>{
           {nullptr, nullptr, nullptr, ""},
           {nullptr, nullptr, "sv_SE.UTF-8", "sv_SE"},
           {"", "pl_PL.utf8@euro", "sv_SE.UTF-8", "pl_PL"},
           {"de_DE", "pl_PL", "sv_SE", "de_DE"},
           {"C.UTF-8", "pl_PL", "sv_SE", ""},
           {nullptr, "POSIX", "sv_SE", ""},
       }) {
    EXPECT_EQ(CultureOfLocale(one.all, one.collate, one.lang), one.culture)
        << (one.all ? one.all : "-") << " " << (one.collate ? one.collate : "-") << " "
        << (one.lang ? one.lang : "-");
  }
}

TEST(Culture, OrdersNamesAsTheChosenLanguageDoesForOneRun) {
  UseCulture("");
  EXPECT_THAT(Sorted({"Zoe", "Šárka", "Scott", "Łukasz", "Öberg", "Luke", "Sara", "", "Lucas",
                      "Oscar", "Đorđe", "Dora", "Ōta", "émile", "Émile", "Emil"}),
              ElementsAre("", "Dora", "Đorđe", "Emil", "émile", "Émile", "Lucas", "Łukasz", "Luke",
                          "Öberg", "Oscar", "Ōta", "Sara", "Šárka", "Scott", "Zoe"));
  // The same letters, written as one or as a letter and its accent, sort alike.
  EXPECT_EQ(CompareInCulture("Zoe\xCC\x88", "Zo\xC3\xAB"), 0);

  UseCulture("sv_SE");
  EXPECT_EQ(Culture(), "sv_SE");
  EXPECT_THAT(Sorted({"Öberg", "Zoe", "Oscar"}), ElementsAre("Oscar", "Zoe", "Öberg"));

  ResetRunState();
  EXPECT_EQ(Culture(),
            CultureOfLocale(std::getenv("LC_ALL"), std::getenv("LC_COLLATE"), std::getenv("LANG")));
}

TEST(Culture, ThatNoCollatorKnowsGivesTheRootOrderAndOneComplaint) {
  std::vector<std::string> lines;
  const auto watching =
      LineLogged().Subscribe([&](LogLevel, const std::string& line) { lines.push_back(line); });
  UseCulture(std::string(200, 'x'));  // Too long to name any language.
  EXPECT_THAT(Sorted({"Zoe", "Łukasz", "Luke", "Šárka", "Lucas", "Scott", "Sara"}),
              ElementsAre("Lucas", "Łukasz", "Luke", "Sara", "Šárka", "Scott", "Zoe"));
  EXPECT_EQ(lines.size(), 1);
}

TEST(Culture, ThatICUOnlyStandsInForIsSaidOnce) {
  for (const auto& [culture, said] : std::vector<std::pair<std::string, bool>>{
           {"xx_YY", true}, {"sv_SE", false}, {"en_US", false}, {"", false}}) {
    std::vector<std::string> lines;
    const auto watching =
        LineLogged().Subscribe([&](LogLevel, const std::string& line) { lines.push_back(line); });
    UseCulture(culture);
    EXPECT_THAT(Sorted({"Zoe", "Łukasz", "Luke", "Lucas"}),
                ElementsAre("Lucas", "Łukasz", "Luke", "Zoe"));
    EXPECT_EQ(CompareInCulture("a", "b"), -1);
    EXPECT_EQ(lines.size(), said ? 1u : 0u) << culture;
  }
  ResetRunState();
}

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A name under a heap of marks, or as long as a book, is ordered and searched by what a screen
// shows of it: the order and the folding, whose cost grows with the square of a run of marks, see
// no more of it than that. Names alike as far as that still take one place each.
TEST(Culture, OrdersAndSearchesAnyNameQuickly) {
  UseCulture("");
  const std::string pair = "\u0301\u0316";
  const std::string heap = "Friend" + Repeated(pair, 50'000);
  const std::string other_heap = heap + "x";
  const std::string shown = "Friend" + Repeated(pair, 4);  // All of the heap that is compared.
  const std::string blanks = "A" + Repeated(" ", 1'000'000) + "B";
  // A blank comes before any letter.
  const std::vector<std::string> names{blanks, "Ann", "Fri",      "Friend",
                                       shown,  heap,  other_heap, "Zoe"};
  constexpr std::uint64_t kShown = 4096;  // In bytes: far more than a screen shows of a name.
  const NameWork before = NameWorkDone();
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = 0; j < names.size(); ++j) {
      const int order = CompareInCulture(names[i], names[j]);
      EXPECT_EQ(order < 0, i < j) << i << " " << j;
      EXPECT_EQ(order == 0, i == j) << i << " " << j;
    }
  }
  EXPECT_TRUE(SearchForm(heap).starts_with(SearchForm("FRIEND")));
  EXPECT_TRUE(SearchForm(blanks).starts_with("a  "));
  EXPECT_LE(NameWorkDone().compared - before.compared, 2 * kShown * names.size() * names.size());
  EXPECT_LE(NameWorkDone().folded - before.folded, 3 * kShown);
  ResetRunState();
}

TEST(SearchForm, MatchesWhateverTheCaseOrTheWayAccentsWereWritten) {
  const std::string composed = "\xC3\xA9";     // é
  const std::string decomposed = "e\xCC\x81";  // e and its accent
  EXPECT_EQ(SearchForm("ΣΟΦΊΑ"), SearchForm("σοφία"));
  EXPECT_EQ(SearchForm("ς"), SearchForm("σ"));
  EXPECT_EQ(SearchForm("Ел" + decomposed + "на"), SearchForm("ел" + composed + "на"));
  EXPECT_EQ(SearchForm("Élodie ÖZIL"), SearchForm("élodie özil"));
  EXPECT_EQ(SearchForm("Straße"), SearchForm("STRASSE"));
  EXPECT_EQ(SearchForm("東京 🙂"), "東京 🙂");
  EXPECT_NE(SearchForm("Zoe"), SearchForm("Zoë"));
  // Bytes that are no character stay as they are, and the rest is still folded.
  EXPECT_EQ(SearchForm("A\xFF"), "a\xFF");
}

TEST(CharacterBounds, KeepTogetherWhatAReaderSeesAsOne) {
  EXPECT_THAT(CharacterBounds(U""), ElementsAre(0));
  EXPECT_THAT(CharacterBounds(U"e\u0301x"), ElementsAre(0, 2, 3));
  EXPECT_THAT(CharacterBounds(U"\U0001F1F8\U0001F1EA\U0001F1EB\U0001F1EE!"),
              ElementsAre(0, 2, 4, 5));
  // A family of three joined into one picture, after a face that stands alone.
  EXPECT_THAT(CharacterBounds(U"\U0001F642\U0001F469\u200D\U0001F469\u200D\U0001F467"),
              ElementsAre(0, 1, 6));
  EXPECT_THAT(CharacterBounds(U"\u1112\u1161\u11AB\uAE00"), ElementsAre(0, 3, 4));
  EXPECT_THAT(CharacterBounds(U"\r\nab"), ElementsAre(0, 2, 3, 4));
  // What is no character at all stands alone.
  EXPECT_THAT(CharacterBounds(std::u32string{U'\U0001F642', 0x110000, 0xD800, U'b'}),
              ElementsAre(0, 1, 2, 3, 4));
}

// What players call themselves comes through as they wrote it, in any script and form.
TEST(ReceivedName, KeepsWhatPeopleWrite) {
  const support::LogWatch log;
  for (const std::string& name :
       std::vector<std::string>{"Zoé", "Zoe\u0301", "Genevie\u0300ve", "דוד לוי", "محمد علي",
                                "🇫🇷🇩🇪 Ana", "Nguye\u0302\u0303n", "क्षत्रिय", "สมชาย", "김민준",
                                "👩🏻\u200D❤\uFE0F\u200D💋\u200D👨🏼", "\u200FAnn",
                                Repeated("é", kLongestReceivedName)}) {
    EXPECT_EQ(ReceivedName(name), name);
  }
  EXPECT_FALSE(log.Saw("cut"));
}

// A name can neither disguise itself nor turn the sentence round it, however long it is, and what
// it holds past what any screen shows is not kept.
TEST(ReceivedName, LeavesOutWhatSteersTextAndWhatNoScreenShows) {
  struct Case {
    std::string sent, kept;
    bool logged;
  };
  const std::string pair = "\u0301\u0316";
  const std::string woman = "👩";
  for (const Case& one : std::vector<Case>{
           {"\u202Emoc.elpmaxe\u202C evil", "moc.elpmaxe evil", false},
           {"Ann\u2069 asks", "Ann asks", false},
           {"\u2066\u2067\u2068Bo\u202A\u202B\u202D", "Bo", false},
           {"A\xFF"
            "B\xE2\x82",
            "A\uFFFDB\uFFFD", false},
           {"Friend" + Repeated(pair, 50'000), "Friend" + Repeated(pair, 4), true},
           {Repeated("é", kLongestReceivedName + 1), Repeated("é", kLongestReceivedName), true},
           {"A" + Repeated(" ", 1'000'000) + "B", "A" + Repeated(" ", kLongestReceivedName - 1),
            true},
           {Repeated("\u202E", 1000) + "Ann", "Ann", false},
           {woman + Repeated("\u200D" + woman, 1000),
            woman + Repeated("\u200D" + woman, 7) + "\u200D", true},
       }) {
    const support::LogWatch log;
    const std::uint64_t read = NameWorkDone().read;
    EXPECT_EQ(ReceivedName(one.sent), one.kept) << one.kept;
    EXPECT_LE(NameWorkDone().read - read, DecodeUtf8(one.sent).size()) << one.kept;
    EXPECT_EQ(log.Saw("A name of " + std::to_string(one.sent.size()) + " bytes was cut"),
              one.logged)
        << one.kept;
  }
  // Of a name as long as a book, what comes after what is kept is not read.
  const support::LogWatch log;
  const std::uint64_t read = NameWorkDone().read;
  ReceivedName(Repeated("é", 1'000'000));
  EXPECT_LE(NameWorkDone().read - read, kLongestReceivedName + 1);
}

TEST(CharacterProperties, ComeFromTheCharactersThemselves) {
  for (const char32_t c : {U'\u00AD', U'\u200D', U'\u2066', U'\u3164', U'\uFFA0', U'\uFFF0',
                           U'\U0001BCA0', U'\U0001D173', U'\U000E0001', U'\uFE0F'}) {
    EXPECT_TRUE(IsDefaultIgnorable(c)) << std::hex << static_cast<unsigned>(c);
  }
  for (const char32_t c : {U'a', U' ', U'\u0301', U'\uE000', U'\U0001F642', char32_t{0x110000}}) {
    EXPECT_FALSE(IsDefaultIgnorable(c)) << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_TRUE(IsPrivateUse(U'\uE000'));
  EXPECT_TRUE(IsPrivateUse(U'\U000F0001'));
  EXPECT_FALSE(IsPrivateUse(U'a'));
  EXPECT_FALSE(IsPrivateUse(char32_t{0x110000}));
}

}  // namespace
}  // namespace base
