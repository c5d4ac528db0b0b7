#include "base/text.h"

#include <gmock/gmock.h>

#include <vector>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/log.h"
#include "base/numbers.h"
#include "support/log_watch.h"

namespace base {
namespace {

TEST(Text, CutsCountCharactersAndSurviveBrokenBytes) {
  EXPECT_EQ(Shorten("Zoë🙂Ångström", 7, 5, ".."), "Zoë🙂Å..");
  EXPECT_EQ(Shorten("Zoë🙂", 4, 2, ".."), "Zoë🙂");
  EXPECT_EQ(LastCharacters("Zoë🙂", 2), "ë🙂");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aë€🙂")), "aë€🙂");
  // Each piece of a broken sequence that could not begin a character is one replacement.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF!\xE2\x82"), U"\uFFFD\uFFFD!\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), U"\uFFFD\uFFFD\uFFFDx");  // A surrogate.
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000, U'x'}), "\uFFFD\uFFFDx");
}

// A letter and the accents written after it, a flag's two halves, a family joined into one picture:
// each is one character to a reader, and a cut never falls inside one.
TEST(Text, CutsOnlyBetweenWhatAReaderSeesAsCharacters) {
  const std::string genevieve = "Genevie\u0300ve";  // The grave written after its letter.
  const std::string zoe = "Zoe\u0301";
  const std::string flags = "🇫🇷🇩🇪 Ana";
  const std::string heaped = "a\u0301\u0316\u0301\u0316\u0301\u0316";
  struct Case {
    std::string text;
    std::size_t limit, keep;
    std::string shortened;
  };
  for (const Case& one : std::vector<Case>{
           {genevieve, 9, 9, genevieve},
           {genevieve, 8, 7, "Genevie\u0300.."},
           {zoe, 3, 2, zoe},
           {zoe + "Zoe\u0301", 5, 3, zoe + ".."},
           {flags, 6, 6, flags},
           {flags, 5, 3, "🇫🇷🇩🇪 .."},
           {flags, 4, 1, "🇫🇷.."},
           {heaped, 1, 1, heaped},
           {"👩\u200D👩\u200D👧x", 2, 1, "👩\u200D👩\u200D👧x"},
       }) {
    EXPECT_EQ(Shorten(one.text, one.limit, one.keep, ".."), one.shortened) << one.text;
  }
  EXPECT_EQ(CharacterCount(genevieve), 9u);
  EXPECT_EQ(CharacterCount(flags), 6u);
  EXPECT_EQ(CharacterCount(heaped), 1u);
  EXPECT_EQ(FirstCharacters(flags, 1), "🇫🇷");
  EXPECT_EQ(FirstCharacters(zoe, 3), zoe);
  EXPECT_EQ(LastCharacters(genevieve, 3), "e\u0300ve");
  EXPECT_EQ(LastCharacters(flags, 5), "🇩🇪 Ana");
  // A broken byte is a character of its own, as the box that stands for it is.
  EXPECT_EQ(FirstCharacters("\xFF\xFF"
                            "b",
                            1),
            "\xFF");
  EXPECT_EQ(FirstCharacters("\xFF\u0301b", 1), "\xFF\u0301");
}

// Whatever a name holds, the isolation around it holds: no stray end closes it early, and nothing
// inside it turns its letters round or runs on past it.
TEST(Text, IsolatedKeepsNothingThatSteersTheSentence) {
  EXPECT_EQ(Isolated("\u202Emoc.elpmaxe\u202C evil"), "\u2068moc.elpmaxe evil\u2069");
  EXPECT_EQ(Isolated("Ann\u2069"), "\u2068Ann\u2069");
  EXPECT_EQ(Isolated("\u2066\u2067\u2068Ann"), "\u2068Ann\u2069");
  EXPECT_EQ(Isolated("\u202A\u202B\u202DBo\xFF"), "\u2068Bo\xFF\u2069");
  // Marks that only say which way a letter reads stay: they reach no further than the isolate.
  EXPECT_EQ(Isolated("\u200FAnn"), "\u2068\u200FAnn\u2069");
}

// A sentence of the game's reads from left to right whichever name it begins with, isolated or not,
// and what a name holds cannot turn the rest of it round; a message in Hebrew or Arabic reads from
// the right whatever its first or last word, and each paragraph of a text reads its own way.
TEST(Text, SentencesKeepTheirDirection) {
  const std::string lrm = "\u200E", rlm = "\u200F";
  struct Case {
    std::string sentence, shown;
  };
  for (const Case& one : std::vector<Case>{
           {"Ann asks you for a life.", "Ann asks you for a life."},
           {"\u2068דוד לוי\u2069 asks you for a life.", "\u2068דוד לוי\u2069 asks you for a life."},
           {"דוד לוי asks you for a life.", lrm + "דוד לוי asks you for a life."},
           {"محمد علي sent you a life.", lrm + "محمد علي sent you a life."},
           {"3 דוד has accepted your challenge.", lrm + "3 דוד has accepted your challenge."},
           {"\u202Eevil asks you for a life.", "evil asks you for a life."},
           {"\u2068Ann\u2069\u2069 sent you a life.", "\u2068Ann\u2069 sent you a life."},
           {"\u2067דוד asks you", "\u2067דוד asks you\u2069"},
           {"שלום לך Dan, ועוד שלום!", "שלום לך Dan, ועוד שלום!"},
           {"", ""},
           {"עדכון Tazumo", "עדכון Tazumo"},
           {"Tazumo: עדכון גדול לכולם", rlm + "Tazumo: עדכון גדול לכולם"},
           {"\u202Eעדכון\u202C Tazumo", "עדכון Tazumo"},
           {"Ann sent you 3 lives\nעדכון Tazumo\nTazumo: עדכון גדול\nשרה has joined",
            "Ann sent you 3 lives\nעדכון Tazumo\n" + rlm + "Tazumo: עדכון גדול\n" + lrm +
                "שרה has joined"},
           {"\u2067שרה\nAnn", "\u2067שרה\u2069\nAnn"},
       }) {
    EXPECT_EQ(InItsDirection(one.sentence), one.shown) << one.sentence;
  }
}

// A text from outside reads from the right when enough of its words do: a name that the server
// set apart counts as one word, so it never turns a sentence round.
TEST(Text, ATextReadsFromTheRightWhenEnoughOfItsWordsDo) {
  for (const std::string_view right : {
           "עדכון Tazumo",
           "תודה שאתם משחקים! צוות Tazumo",
           "בקרו באתר שלנו https://example.com",
           "קיבלת 3 חיים מ Ann",
           "عرض خاص: 50% خصم اليوم فقط في Tazumo",
           "Tazumo: עדכון גדול לכולם",
           "שלום לך Dan, ועוד שלום!",
           "\u2067Ann\u2069 שלום",
       }) {
    EXPECT_TRUE(ReadsFromTheRight(right)) << right;
  }
  for (const std::string_view left :
       {"", "3", "50% 10:30", "Ann sent you 3 lives.", "You already have maximum lives.",
        "Welcome to שלום world", "\u2068שרה לוי\u2069",
        "\u2068שרה\u2069 \u2068דוד\u2069 and Ann, you and Bo"}) {
    EXPECT_FALSE(ReadsFromTheRight(left)) << left;
  }

  // The game's own sentences, and the server's, around names of one to five words: set apart,
  // none turns; bare, as a server that sets nothing apart sends them, a name turns its sentence
  // only from the number of words given here.
  const std::vector<std::string> name_words{"מוחמד", "בן", "עלי", "אל", "חסן"};
  struct Sentence {
    std::string before, after;
    std::size_t turned_from;  // Words of a bare name.
  };
  for (const Sentence& sentence : std::vector<Sentence>{
           {"", " asks you for a life.", 4},
           {"", " sent you a life.", 3},
           {"", " has accepted your challenge.", 3},
           {"", " has joined the table", 3},
           {"", " got a crown", 3},
           {"Its ", "'s turn", 2},
           {"You have successfully claimed ", " achievement.", 4},
       }) {
    std::string name;
    for (std::size_t words = 1; words <= name_words.size(); ++words) {
      name += (words > 1 ? " " : "") + name_words[words - 1];
      const std::string bare = sentence.before + name + sentence.after;
      EXPECT_FALSE(ReadsFromTheRight(sentence.before + Isolated(name) + sentence.after)) << bare;
      EXPECT_EQ(ReadsFromTheRight(bare), words >= sentence.turned_from) << bare;
      // Whichever way it reads, no mark is needed when its first letter already reads that way.
      const std::string shown = InItsDirection(bare);
      EXPECT_EQ(shown.starts_with("\u200E"),
                words < sentence.turned_from && sentence.before.empty())
          << bare;
    }
  }
}

TEST(Text, OnlyHttpAndHttpsAreWebAddresses) {
  EXPECT_TRUE(IsWebAddress("HTTPS://game.example/a?b"));
  for (const char* text : {"file:///etc/passwd", "http://", "http:///x", "-x", "http://a\nb"}) {
    EXPECT_FALSE(IsWebAddress(text)) << text;
  }
  EXPECT_EQ(PercentEncode("a b/ë", "/"), "a%20b/%C3%AB");
  EXPECT_EQ(PercentDecode("a%20b%c3%AB%2%"), "a bë%2%");
}

TEST(Numbers, UnreadableOrOutOfRangeTextGivesNothing) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseDouble("-1.5e3"), -1500.0);
  for (const char* text : {"", " ", "4x", "1.5", "+-1", "2147483648"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
  }
  for (const char* text : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
  EXPECT_EQ(SaturatingAdd(2147483647, 1), 2147483647);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
}

TEST(Clock, DateTimesReadBackToTheSecond) {
  ManualClock clock(FromLocal({2024, 2, 29, 12, 0, 0}));
  EXPECT_EQ(ToAutomationDate(Now()), 45351.5);
  clock.Advance(std::chrono::seconds(3725));
  EXPECT_EQ(FormatDateTime(Now()), "2024-02-29 13:02:05");
  EXPECT_EQ(ParseDateTime("2024-02-29 13:02:05"), Now());
  EXPECT_EQ(ParseStamp(FormatStamp(Now())), Now());
  EXPECT_FALSE(ParseDateTime("2023-02-29 13:02:05"));
}

TEST(Log, ASecretNeverReachesALine) {
  const support::LogWatch log;
  HideFromLog("guest_0123456789abcdef");
  LogInfo("signing in with {}", "guest_0123456789abcdef");
  EXPECT_TRUE(log.Saw("signing in with ******"));
  // Nor a piece of one, where a long text is cut.
  const std::string before(kLongestLoggedText - 6, 'a');
  LogInfo("{}", before + "guest_0123456789abcdef" + std::string(100, 'b'));
  EXPECT_TRUE(log.Saw(before + "******… (1116 bytes in all)"));
  EXPECT_FALSE(log.Saw(before + "g"));
}

TEST(Log, CutsEachLongTextToWhatAPersonReadsAndSaysHowLongItWas) {
  std::vector<std::string> lines;
  const auto watching =
      LineLogged().Subscribe([&](LogLevel, const std::string& line) { lines.push_back(line); });
  const std::string reply = "<iq>" + std::string(5'000'000, 'x') + "</iq>";
  const std::string e(kLongestLoggedText, 'e');
  LogWarning("{} failed: {} after {} s", "GetLevelSet", reply, 30);
  LogInfo("[{:>6}] {}", "ok", std::string_view(e));
  LogError("{}", e.substr(1) + "é");  // As many characters as are shown, in more bytes.
  LogInfo("{}", e + "éé");            // A character is never split.
  {
    const support::ExpectedExceptions expected;
    Guarded("Reading a reply", [&] { throw std::runtime_error(reply); });
  }
  EXPECT_THAT(lines, testing::ElementsAre(
                         "GetLevelSet failed: <iq>" + std::string(kLongestLoggedText - 4, 'x') +
                             "… (5000009 bytes in all) after 30 s",
                         "[    ok] " + e, e.substr(1) + "é", e + "… (1004 bytes in all)",
                         "Reading a reply failed: <iq>" + std::string(kLongestLoggedText - 4, 'x') +
                             "… (5000009 bytes in all)"));
}

TEST(Crypto, Md5IsLowerCaseHex) {
  EXPECT_EQ(Md5Hex("guest_0123456789abcdef"), "c1e97389f1b6e98c687bcd702e05c57b");
}

}  // namespace
}  // namespace base
