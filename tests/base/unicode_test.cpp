#include "base/unicode.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/log.h"
#include "base/run_state.h"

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
