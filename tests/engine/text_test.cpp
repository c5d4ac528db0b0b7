#include <gmock/gmock.h>

#include <malloc.h>

#include <cmath>
#include <ranges>
#include <set>

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "base/text.h"
#include "base/unicode.h"
#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/render/frame/glyph_atlas.h"
#include "engine/render/frame/planner.h"
#include "engine/render/frame/shaping.h"
#include "engine/scene/camera.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace render {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Where each glyph of a line stands, from its left end, by the byte its letters begin at.
std::map<std::uint32_t, float> PlacesOf(Font font, std::string_view line) {
  std::map<std::uint32_t, float> places;
  float pen = 0;
  for (const ShapedGlyph& glyph : Shape(font, line)->glyphs) {
    places.try_emplace(glyph.cluster, pen);
    pen += glyph.advance;
  }
  return places;
}

std::uint32_t ByteOf(std::string_view line, std::string_view part) {
  return static_cast<std::uint32_t>(line.find(part));
}

std::string Repeated(std::string_view part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

TEST(Shaping, KernsPairsFromTheFontsOwnTables) {
  for (const Font font : {Font::kBold, Font::kMedium}) {
    for (const std::string_view pair : {"AV", "To", "Ta"}) {
      const float apart =
          TextWidth(font, 20, pair.substr(0, 1)) + TextWidth(font, 20, pair.substr(1));
      EXPECT_LT(TextWidth(font, 20, pair), apart - 0.5f) << pair;
    }
  }
  // A clock keeps its digits in their places all the same.
  EXPECT_FLOAT_EQ(TextWidth(Font::kBoldFigures, 20, "17:41"),
                  TextWidth(Font::kBoldFigures, 20, "00:00"));
}

// Each letter of محمد joins the next, so none of them takes the form it has alone, and the first
// of them stands at the right.
TEST(Shaping, JoinsArabicLettersFromRightToLeft) {
  const std::string word = "محمد";
  const std::vector<ShapedGlyph>& glyphs = Shape(Font::kBold, word)->glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const std::uint32_t at = glyphs[i].cluster;
    const std::string alone = word.substr(at, 2);
    EXPECT_NE(glyphs[i].glyph, Shape(Font::kBold, alone)->glyphs.at(0).glyph) << at;
    EXPECT_NE(glyphs[i].glyph, 0u);
    if (i > 0) {
      EXPECT_LT(at, glyphs[i - 1].cluster);
    }
  }
}

// A Hebrew name in an English line reads from right to left, and the line around it from left to
// right.
TEST(Shaping, TurnsRightToLeftNamesRoundInsideALine) {
  const std::string line = "Won by שרה in 3 moves";
  const auto places = PlacesOf(Font::kBold, line);
  const auto at = [&](std::string_view part) { return places.at(ByteOf(line, part)); };
  EXPECT_LT(at("Won"), at("ה"));
  EXPECT_LT(at("ה"), at("ר"));
  EXPECT_LT(at("ר"), at("ש"));
  EXPECT_LT(at("ש"), at("in"));
  EXPECT_LT(at("in"), at("3"));

  // Alone, it is laid out the same way round, and a label's alignment still places it.
  const auto alone = PlacesOf(Font::kMedium, "שרה");
  EXPECT_GT(alone.at(0), alone.at(2));
  EXPECT_GT(alone.at(2), alone.at(4));
}

// In a line that reads from the left the caret stands after the width of the text before it;
// in a Hebrew name, after each letter on its left; and a tap finds the caret nearest to it.
TEST(Shaping, PutsTheCaretWhereTheLineDrawsTheLettersAroundIt) {
  const std::string latin = "AVATAR Tomorrow";
  for (const std::size_t byte : Shape(Font::kBold, latin)->characters) {
    EXPECT_EQ(CaretX(Font::kBold, 20, latin, byte),
              TextWidth(Font::kBold, 20, latin.substr(0, byte)))
        << byte;
  }

  const std::string name = "שרה";
  EXPECT_NEAR(CaretX(Font::kBold, 20, name, 0), TextWidth(Font::kBold, 20, name), 0.01f);
  EXPECT_GT(CaretX(Font::kBold, 20, name, 2), CaretX(Font::kBold, 20, name, 4) + 1);
  EXPECT_GT(CaretX(Font::kBold, 20, name, 4), CaretX(Font::kBold, 20, name, 6) + 1);
  EXPECT_NEAR(CaretX(Font::kBold, 20, name, 6), 0, 0.01f);

  // At the end of a line that reads from the left, after the name's last letter: its left edge.
  const std::string mixed = "Ann " + name;
  const auto places = PlacesOf(Font::kBold, mixed);
  EXPECT_NEAR(CaretX(Font::kBold, 20, mixed, mixed.size()), places.at(ByteOf(mixed, "ה")) * 20,
              0.01f);
  EXPECT_NEAR(CaretX(Font::kBold, 20, mixed, ByteOf(mixed, "ר")),
              places.at(ByteOf(mixed, "ש")) * 20, 0.01f);

  // A tap finds each caret that stands alone, even a little beside it.
  for (const std::string& line : {latin, name, mixed}) {
    std::vector<float> carets;
    for (const std::size_t byte : Shape(Font::kBold, line)->characters) {
      carets.push_back(CaretX(Font::kBold, 20, line, byte));
    }
    for (std::size_t i = 0; i < carets.size(); ++i) {
      if (std::ranges::count(carets, carets[i]) > 1) continue;
      for (const float beside : {-1.f, 0.f, 1.f}) {
        EXPECT_EQ(NearestCaret(Font::kBold, 20, line, carets[i] + beside),
                  Shape(Font::kBold, line)->characters[i])
            << line << " " << i;
      }
    }
  }
}

// A sentence that the game builds around a name sets the name apart, so that the sentence reads
// from left to right even when it begins with a Hebrew name, and the name still from right to left.
TEST(Shaping, ReadsASentenceAroundAnIsolatedNameFromLeftToRight) {
  const std::string line = base::Isolated("שרה") + " has joined the table.";
  const auto places = PlacesOf(Font::kBold, line);
  const auto at = [&](std::string_view part) { return places.at(ByteOf(line, part)); };
  EXPECT_LT(at("ה"), at("ר"));
  EXPECT_LT(at("ר"), at("ש"));
  EXPECT_LT(at("ש"), at("has"));
  EXPECT_LT(at("has"), at("table"));
  EXPECT_LT(at("table"), at("."));

  // The marks themselves draw nothing: no box, and no room.
  for (const std::string name : {"שרה", "Ada", "محمد", ""}) {
    const std::string isolated = base::Isolated(name);
    EXPECT_NEAR(TextWidth(Font::kBold, 20, isolated), TextWidth(Font::kBold, 20, name), 0.01f);
    for (const ShapedGlyph& glyph : Shape(Font::kMedium, isolated + " got a crown")->glyphs) {
      EXPECT_NE(glyph.glyph, 0u) << name;
      if (glyph.cluster == 0 || glyph.cluster == isolated.size() - 3) {
        EXPECT_EQ(glyph.advance, 0.f) << name;
      }
    }
  }
}

TEST(Shaping, PutsACombiningAccentOnItsLetter) {
  const std::string decomposed = "Rene\u0301e";
  EXPECT_NEAR(TextWidth(Font::kBold, 20, decomposed), TextWidth(Font::kBold, 20, "Renée"), 0.01f);
  // One that no letter of the font comes with is placed over its letter, taking no room.
  const float with_ring = TextWidth(Font::kMedium, 20, "q\u030A");
  EXPECT_NEAR(with_ring, TextWidth(Font::kMedium, 20, "q"), 0.5f);
}

// What the game's fonts lack comes from the system's, which the package list brings for the
// scripts that players write in; and what no font has is the missing-letter box, which is seen,
// and never a question mark.
TEST(Shaping, AsksTheSystemForLettersTheGamesFontsLack) {
  const std::vector<ShapedGlyph>& unknown = Shape(Font::kBold, "\U0010FFFD")->glyphs;
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].glyph, 0u);
  EXPECT_FALSE(RasterizeGlyph(unknown[0].face, 0, 20, 0).coverage.empty());
  EXPECT_GT(unknown[0].advance, 0.3f);

  for (const Font font : {Font::kBold, Font::kMedium}) {
    std::set<FaceId> games;
    for (const std::string_view other : {"A", "日", "ش"}) {
      games.insert(Shape(font, other)->glyphs.at(0).face);
    }
    for (const std::string_view word : {"नमस्ते", "নমস্কার", "வணக்கம்", "สวัสดี", "សួស្តី", "မင်္ဂလာပါ", "ሰላም",
                                        "안녕하세요", "\U0001F468", "\U0001D4D0"}) {
      const std::vector<ShapedGlyph>& glyphs = Shape(font, word)->glyphs;
      ASSERT_FALSE(glyphs.empty()) << word;
      for (const ShapedGlyph& glyph : glyphs) {
        EXPECT_NE(glyph.glyph, 0u) << word;
        EXPECT_FALSE(games.contains(glyph.face)) << word;
      }
    }
  }
}

// A letter and its marks come from one font that has them all, though the game's own fonts have the
// letter; and Hangul sent as separate jamo draws as the syllable they spell, which carets and cuts
// treat as the jamo it stands for.
TEST(Shaping, DrawsEachCharacterFromOneFontThatHasItWhole) {
  std::u32string marks = U"\u0350\u0354\u0355\u0356";
  for (char32_t mark = 0x363; mark <= 0x36F; ++mark) marks.push_back(mark);
  const std::string jamo = "\u1100\u1161\u11A8 jamo";
  for (const Font font : {Font::kBold, Font::kMedium}) {
    for (const char32_t mark : marks) {
      const std::string name = "a" + base::EncodeUtf8(std::u32string(1, mark)) + "b";
      const std::vector<ShapedGlyph>& glyphs = Shape(font, name)->glyphs;
      ASSERT_EQ(glyphs.size(), 3u) << std::hex << static_cast<int>(mark);
      EXPECT_EQ(std::ranges::count(glyphs, 0u, &ShapedGlyph::glyph), 0)
          << std::hex << static_cast<int>(mark);
      EXPECT_EQ(glyphs[0].face, glyphs[1].face) << std::hex << static_cast<int>(mark);
    }

    const ShapedLine& spelt = *Shape(font, jamo);
    const ShapedGlyph syllable = Shape(font, "각")->glyphs.at(0);
    ASSERT_EQ(spelt.glyphs.size(), 6u);
    EXPECT_EQ(std::ranges::count(spelt.glyphs, 0u, &ShapedGlyph::glyph), 0);
    EXPECT_EQ(spelt.glyphs[0].face, syllable.face);
    EXPECT_EQ(spelt.glyphs[0].glyph, syllable.glyph);
    EXPECT_EQ(spelt.glyphs[0].cluster, 0u);
    EXPECT_EQ(spelt.glyphs[1].cluster, 9u);
    EXPECT_THAT(spelt.characters, ElementsAre(0, 9, 10, 11, 12, 13, 14));
    const float syllable_width = TextWidth(font, 20, "각");
    EXPECT_NEAR(CaretX(font, 20, jamo, 9), syllable_width, 0.01f);
    const float room = std::max(syllable_width, TextWidth(font, 20, "jamo")) + 1;
    EXPECT_EQ(BreakLines(font, 20, jamo, room), (Lines{"\u1100\u1161\u11A8", "jamo"}));
  }
}

// The system's fonts are searched once for each code point that the game's fonts lack, however
// many letters hold it and in whatever company.
TEST(Shaping, SearchesTheSystemFontsOnceForEachCodePoint) {
  constexpr char32_t kFirstMark = 0x300;
  constexpr int kMarks = 0x70;
  const auto heaped = [&](int shift) {
    std::u32string name;
    for (int i = 0; i < 3000; ++i) {
      name += U'a';
      for (int mark = 0; mark < 3; ++mark) {
        name += kFirstMark + static_cast<char32_t>((i * (mark + 1) + shift) % kMarks);
      }
    }
    return base::EncodeUtf8(name);
  };
  std::uint64_t before = SystemFontSearches();
  for (const int shift : {0, 7, 30}) Shape(Font::kMedium, heaped(shift));
  EXPECT_LE(SystemFontSearches() - before, static_cast<std::uint64_t>(kMarks + 1));
  before = SystemFontSearches();
  Shape(Font::kMedium, Repeated("\u1100\u1161\u11A8", 3000));
  Shape(Font::kMedium, Repeated("각", 3000));
  EXPECT_LE(SystemFontSearches() - before, 1u);
}

// A letter under a heap of marks, as a player may call themselves, keeps only its first few:
// shaping all of them would stop the game for seconds.
TEST(Shaping, KeepsAFewOfAHeapOfMarks) {
  std::string heap = "a";
  for (int i = 0; i < 20000; ++i) heap += "\u0301";
  const std::string name = heap + "b";
  const std::shared_ptr<const ShapedLine> shaped = Shape(Font::kMedium, name);
  EXPECT_LE(shaped->glyphs.size(), 33u);
  EXPECT_EQ(shaped->glyphs.back().cluster, heap.size());
  EXPECT_THAT(shaped->characters, ElementsAre(0, heap.size(), name.size()));
  EXPECT_EQ(BreakLines(Font::kMedium, 20, name, 1), (Lines{heap, "b"}));

  // As many as a script stacks on one letter are all drawn; a heap draws no more than those.
  const auto glyphs_under = [](int marks) {
    std::string letter = "a";
    for (int i = 0; i < marks; ++i) letter += i % 2 ? "\u0316" : "\u0301";
    return Shape(Font::kMedium, letter + "b")->glyphs.size();
  };
  EXPECT_LT(glyphs_under(3), glyphs_under(4));
  EXPECT_EQ(glyphs_under(40), glyphs_under(8));

  // Spacing marks are marks too, as in the names that the game keeps: a heap of vowel signs is cut
  // where a received name is cut.
  std::string signs = "क";
  for (int i = 0; i < 20; ++i) signs += "\u093E";
  EXPECT_EQ(Shape(Font::kMedium, signs)->glyphs.size(),
            Shape(Font::kMedium, base::ReceivedName(signs))->glyphs.size());
}

TEST(Text, BreaksLinesWhereTheScriptAllows) {
  const auto broken = [](std::string_view text, std::string_view as_wide_as) {
    return BreakLines(Font::kBold, 20, text, TextWidth(Font::kBold, 20, as_wide_as));
  };
  // Chinese has no spaces, and breaks between its characters.
  EXPECT_EQ(broken("Play 日本語", "Play 日本"), (Lines{"Play 日本", "語"}));
  EXPECT_EQ(broken("你好世界朋友", "你好世界"), (Lines{"你好世界", "朋友"}));
  // Not before a full stop, which stays with what it ends.
  EXPECT_EQ(broken("日本語。", "日本語"), (Lines{"日本", "語。"}));
  // A word that is too long is cut between whole characters.
  EXPECT_EQ(broken("e\u0301e\u0301e\u0301", "é"), (Lines{"e\u0301", "e\u0301", "e\u0301"}));
  EXPECT_EQ(broken("well-known", "well-kn"), (Lines{"well-", "known"}));
  // A mark after a space belongs to the space: no line begins with it.
  EXPECT_EQ(broken("ab \u0301cd", "ab \u0301cd"), (Lines{"ab \u0301cd"}));
  for (const std::string_view width : {"ab", "abc", "ab \u0301c"}) {
    for (const std::string& line : broken("ab \u0301cd ef", width)) {
      EXPECT_FALSE(line.starts_with("\u0301")) << width;
    }
  }
}

TEST(Text, EllipsizesShapedTextToFitItsWidth) {
  const std::string kerned = "AVATAR TOWER";
  EXPECT_EQ(Ellipsize(Font::kBold, 20, kerned, TextWidth(Font::kBold, 20, kerned)), kerned);
  for (const std::string name :
       {"AVATAR TOWER", "محمد بن سلمان", "Rene\u0301e Ame\u0301lie", "李小龍大師傅"}) {
    for (const float part : {0.3f, 0.5f, 0.8f}) {
      const float width = TextWidth(Font::kBold, 20, name) * part;
      const std::string cut = Ellipsize(Font::kBold, 20, name, width);
      EXPECT_THAT(cut, testing::EndsWith("…"));
      EXPECT_LE(TextWidth(Font::kBold, 20, cut), width * 1.0001f) << cut;
      const std::string_view kept = std::string_view(cut).substr(0, cut.size() - 3);
      EXPECT_FALSE(name.substr(kept.size()).starts_with("\u0301")) << "its accent was cut off";
    }
  }
}

// A wrapped line that is cut short, as the last line a label shows is, has its ellipsis at the end
// its paragraph reads to, however the line holds its letters in the paragraph's order.
TEST(Text, AWrappedLineCutShortEndsInItsEllipsis) {
  const struct {
    std::string paragraph;
    bool from_the_right;
  } paragraphs[] = {{"שלום Ann, Bo: 10% הנחה לך", true},
                    {"Ann and Dan sent שרה לוי 3 lives, and 20 gems!", false}};
  for (const auto& [paragraph, from_the_right] : paragraphs) {
    int cut = 0;
    for (int width = 40; width <= 400; width += 4) {
      for (const std::string& line : BreakLines(Font::kMedium, 20, paragraph, width)) {
        const std::string shortened =
            Ellipsize(Font::kMedium, 20, line + "…", TextWidth(Font::kMedium, 20, line) * 0.7f);
        const auto places = PlacesOf(Font::kMedium, shortened);
        const auto dots = places.find(ByteOf(shortened, "…"));
        if (dots == places.end() || places.size() < 2) continue;
        ++cut;
        const auto [leftmost, rightmost] = std::ranges::minmax(places | std::views::values);
        EXPECT_EQ(dots->second, from_the_right ? leftmost : rightmost)
            << paragraph << " at " << width << ": " << shortened;
      }
    }
    EXPECT_GT(cut, 0) << paragraph;
  }
}

// In lines of the most that is shaped at once: what a few searches by halves through a line of a
// screen read and shape.
constexpr std::uint64_t kShownLines = 64;

// The work that text has cost since `before`.
TextWork Since(const TextWork& before) {
  const TextWork& now = TextWorkDone();
  return {.read = now.read - before.read,
          .shaped = now.shaped - before.shaped,
          .lines = now.lines - before.lines};
}

// However long a name is, measuring, cutting and tapping it costs about what the part that a
// screen shows costs, and breaking it a few readings of it: a run of blanks or a heap of marks once
// took minutes.
TEST(Text, MeasuresAndCutsAnyLengthOfNameInTheTimeOfWhatIsShown) {
  constexpr std::uint64_t kReadings = 4;  // Of a text that is broken into lines.
  const std::vector<std::string> names{
      "A" + std::string(1'000'000, ' ') + "B",
      std::string(1 << 20, 'w'),
      Repeated("w ", 500'000),
      "x" + Repeated("\u200B", 300'000) + "y",
      "Friend" + Repeated("\u0301\u0316", 50'000) + " Ann",
      Repeated("שלום Dan ", 100'000),
  };
  for (const std::string& name : names) {
    const TextWork before = TextWorkDone();
    const float width = TextWidth(Font::kBold, 20, name);
    const std::string cut = Ellipsize(Font::kBold, 20, name, 200);
    const std::size_t middle = name.size() / 2;
    const float caret = CaretX(Font::kBold, 20, name, middle - middle % 2);
    const std::size_t tapped = NearestCaret(Font::kBold, 20, name, 150);
    const TextWork measured = Since(before);
    EXPECT_LE(measured.read, kShownLines * kMostShapedCodePoints) << name.substr(0, 20);
    EXPECT_LE(measured.shaped, kShownLines * kMostShapedCodePoints) << name.substr(0, 20);
    const TextWork before_breaking = TextWorkDone();
    const std::vector<std::string> lines = BreakLines(Font::kMedium, 20, name, 200);
    const TextWork broken = Since(before_breaking);
    EXPECT_LE(broken.read, kReadings * name.size()) << name.substr(0, 20);
    EXPECT_LE(broken.shaped, kReadings * name.size()) << name.substr(0, 20);

    // Never the name itself, which no screen holds: what is kept of it is drawn whole.
    EXPECT_TRUE(std::isfinite(width) && std::isfinite(caret));
    EXPECT_LE(TextWidth(Font::kBold, 20, cut), 200.01f);
    EXPECT_TRUE(cut.ends_with("…") && cut.size() < 20'000) << cut.size();
    EXPECT_TRUE(DrawsWhole(Font::kBold, cut));
    EXPECT_LE(tapped, name.size());
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
      EXPECT_LE(TextWidth(Font::kMedium, 20, line), 200.01f);
      EXPECT_TRUE(DrawsWhole(Font::kMedium, line));
    }
  }
  EXPECT_EQ(Ellipsize(Font::kBold, 20, names[0], 200), "A…");
  EXPECT_EQ(BreakLines(Font::kBold, 20, names[0], 200), (Lines{"A", "B"}));
  EXPECT_EQ(BreakLines(Font::kBold, 20, names[4], 400).back(), "Ann");
}

// A line longer than any screen shows is drawn as its start and an ellipsis, which stands for
// the rest when it is measured, cut or tapped.
TEST(Shaping, ShowsTheStartOfAnOverlongLineAndAnEllipsisForTheRest) {
  const std::string line = std::string(100'000, 'w') + "END";
  const std::shared_ptr<const ShapedLine> shaped = Shape(Font::kBold, line);
  ASSERT_LT(shaped->laid_out, line.size());
  EXPECT_LT(shaped->glyphs.size(), 10'000u);
  EXPECT_EQ(shaped->characters.back(), line.size());
  const ShapedGlyph& last = shaped->glyphs.back();
  EXPECT_EQ(last.cluster, shaped->laid_out);
  EXPECT_EQ(last.glyph, Shape(Font::kBold, "…")->glyphs.at(0).glyph);
  EXPECT_EQ(NearestCaret(Font::kBold, 20, line, 1e9f), line.size());
  EXPECT_FLOAT_EQ(CaretX(Font::kBold, 20, line, line.size()), TextWidth(Font::kBold, 20, line));
}

// No set of names makes the game keep more than a few megabytes of shaped lines, and a line that
// alone would take more than a share of that is not kept with them.
TEST(Shaping, KeepsAFewMegabytesOfShapedLinesWhateverTheNames) {
  constexpr std::size_t kFewMegabytes = 8 << 20;
  const std::size_t heap_before = mallinfo2().uordblks;
  for (int i = 0; i < 300; ++i) Shape(Font::kMedium, std::to_string(i) + std::string(16'000, 'w'));
  EXPECT_LE(KeptLineBytes(), kFewMegabytes);
  EXPECT_LE(mallinfo2().uordblks, heap_before + kFewMegabytes);

  // Only the last of such lines is kept, alone.
  const std::string huge = std::string(1 << 20, 'm');
  const std::string other = std::string(1 << 20, 'n');
  Shape(Font::kMedium, huge);
  const std::uint64_t shaped = ShapedLineCount();
  Shape(Font::kMedium, huge);
  EXPECT_EQ(ShapedLineCount(), shaped);
  Shape(Font::kMedium, other);
  Shape(Font::kMedium, huge);
  EXPECT_EQ(ShapedLineCount(), shaped + 2);
  EXPECT_LE(KeptLineBytes(), kFewMegabytes);
}

// A wrapped paragraph reads in its own direction on every line: a Hebrew sentence whose line
// begins with a Latin name still has that line laid out from the right.
TEST(Text, EachLineOfAWrappedParagraphKeepsItsDirection) {
  const std::string paragraph = "שלום לך Dan ועוד שלום";
  const Lines lines =
      BreakLines(Font::kMedium, 20, paragraph, TextWidth(Font::kMedium, 20, "Dan ועוד") + 1);
  const auto with_dan = std::ranges::find_if(
      lines, [](const std::string& line) { return line.find("Dan") != std::string::npos; });
  ASSERT_NE(with_dan, lines.end());
  EXPECT_EQ(base::Split(*with_dan, ' ').size(), 2u) << *with_dan;
  const auto places = PlacesOf(Font::kMedium, *with_dan);
  EXPECT_LT(places.at(ByteOf(*with_dan, "ועוד")), places.at(ByteOf(*with_dan, "Dan")));
  // Drawn as the paragraph is: Dan at the line's right end, as in the sentence on one line.
  const auto whole = PlacesOf(Font::kMedium, paragraph);
  EXPECT_LT(whole.at(ByteOf(paragraph, "ועוד")), whole.at(ByteOf(paragraph, "Dan")));

  // And an English sentence whose line begins with a Hebrew name reads from the left.
  const std::string english = "Ann and Dan sent שרה לוי a life";
  for (const std::string& line :
       BreakLines(Font::kMedium, 20, english, TextWidth(Font::kMedium, 20, "שרה לוי a"))) {
    if (line.find("שרה") == std::string::npos) continue;
    const auto at = PlacesOf(Font::kMedium, line);
    EXPECT_LT(at.at(ByteOf(line, "ה")), at.at(ByteOf(line, "a")));
    EXPECT_LT(at.at(ByteOf(line, "י")), at.at(ByteOf(line, "ש")));
  }
}

// A digit or a comma at the end of a line takes its side from the letters beyond that end, as in
// the paragraph unbroken: in an Arabic sentence, "3 lives," stays in that order wherever the line
// breaks before it, and its comma stays behind "lives".
TEST(Text, ALinesEndsReadAsTheWholeParagraphWould) {
  const std::string paragraph = "محمد علي sent you 3 lives, Ann!";
  int seen = 0;
  for (float width = 40; width < 260; width += 4) {
    for (const std::string& line : BreakLines(Font::kMedium, 20, paragraph, width)) {
      if (line.find("3 lives,") == std::string::npos || line.find("you") != std::string::npos) {
        continue;
      }
      ++seen;
      const auto at = PlacesOf(Font::kMedium, line);
      EXPECT_LT(at.at(ByteOf(line, "3")), at.at(ByteOf(line, "lives"))) << width;
      EXPECT_LT(at.at(ByteOf(line, "s,")), at.at(ByteOf(line, ","))) << width;
    }
  }
  EXPECT_GT(seen, 0);
}

// What a reader sees of a line: each letter that begins a glyph, from the left, by the byte of the
// paragraph it comes from, and whether it reads from the right.
using Seen = std::vector<std::pair<std::size_t, bool>>;

// Marks that only steer the direction: a line may carry some the paragraph does not, or not carry
// the paragraph's, and they draw nothing.
bool Steers(UChar32 c) {
  return c == 0x200E || c == 0x200F || c == 0x061C || base::IsDirectionControl(c);
}

// A paragraph as ICU's own model lays it out: resolved once as a whole, then each line ordered
// from those levels.
class IcuParagraph {
 public:
  explicit IcuParagraph(std::string_view text) : text_(text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
      const std::int32_t from = i;
      UChar32 c = 0;
      U8_NEXT(bytes, i, length, c);
      units_.append(icu::UnicodeString(c < 0 ? 0xFFFD : c));
      byte_of_.resize(units_.length(), static_cast<std::size_t>(from));
    }
    byte_of_.push_back(text.size());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(paragraph_, units_.getBuffer(), units_.length(), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    EXPECT_TRUE(U_SUCCESS(status));
  }
  ~IcuParagraph() {
    ubidi_close(line_);
    ubidi_close(paragraph_);
  }

  // The bytes [from, to) of the paragraph as one line of it.
  Seen Line(std::size_t from, std::size_t to) const {
    const auto unit = [&](std::size_t byte) {
      return static_cast<std::int32_t>(std::ranges::lower_bound(byte_of_, byte) - byte_of_.begin());
    };
    const std::int32_t start = unit(from);
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setLine(paragraph_, start, unit(to), line_, &status);
    std::vector<std::int32_t> order(ubidi_getLength(line_));
    ubidi_getVisualMap(line_, order.data(), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    Seen seen;
    for (const std::int32_t logical : order) {
      if (U16_IS_TRAIL(units_[start + logical])) continue;
      seen.emplace_back(byte_of_[start + logical], ubidi_getLevelAt(line_, logical) % 2 == 1);
    }
    return seen;
  }

 private:
  std::string_view text_;
  icu::UnicodeString units_;
  std::vector<std::size_t> byte_of_;
  UBiDi* paragraph_ = ubidi_open();
  UBiDi* line_ = ubidi_open();
};

// The lines of `paragraph` broken at `width` as drawn, each beside ICU's model of the same line;
// empty when a line holds what is not the paragraph's, in its order.
std::vector<std::pair<Seen, Seen>> DrawnAndModelled(std::string_view paragraph, float width) {
  const IcuParagraph model(paragraph);
  std::vector<std::pair<Seen, Seen>> lines;
  std::size_t at = 0;  // In the paragraph: where the next line's letters are looked for.
  for (const std::string& line : BreakLines(Font::kMedium, 20, paragraph, width)) {
    // Which byte of the paragraph each letter of the line is.
    std::map<std::size_t, std::size_t> source;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    const auto length = static_cast<std::int32_t>(line.size());
    std::optional<std::size_t> first;
    for (std::int32_t i = 0; i < length;) {
      const auto from = static_cast<std::size_t>(i);
      UChar32 c = 0;
      U8_NEXT(bytes, i, length, c);
      if (Steers(c)) continue;
      for (;;) {
        std::int32_t next = static_cast<std::int32_t>(at);
        UChar32 there = 0;
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(paragraph.data()), next,
                static_cast<std::int32_t>(paragraph.size()), there);
        if (at >= paragraph.size()) return {};
        // The blanks between two lines are no line's.
        if (!Steers(there) && !(there == ' ' && !first)) break;
        at = static_cast<std::size_t>(next);
      }
      if (paragraph.substr(at, i - from) != std::string_view(line).substr(from, i - from)) {
        return {};
      }
      if (!first) first = at;
      source[from] = at;
      at += i - from;
    }
    Seen drawn;
    for (const ShapedGlyph& glyph : Shape(Font::kMedium, line)->glyphs) {
      const auto known = source.find(glyph.cluster);
      if (known == source.end()) continue;
      if (drawn.empty() || drawn.back().first != known->second) {
        drawn.emplace_back(known->second, glyph.right_to_left);
      }
    }
    Seen modelled;
    for (const auto& letter : model.Line(first.value_or(at), at)) {
      if (std::ranges::find(drawn, letter.first, &std::pair<std::size_t, bool>::first) !=
          drawn.end()) {
        modelled.push_back(letter);
      }
    }
    lines.emplace_back(std::move(drawn), std::move(modelled));
  }
  return lines;
}

// A wrapped paragraph is drawn, at any width, as the lines of the paragraph laid out once: each
// line in the order, and each letter in the direction, that the whole paragraph gives it.
TEST(Text, EachLineIsDrawnAsTheWholeParagraphLaysItOut) {
  const std::vector<std::string> paragraphs{
      "שלום Ann, Bo: 10% הנחה לך",
      "עדכון Tazumo: 3 עולמות חדשים, 150 שלבים (ועוד!) מאת צוות Tazumo",
      "בקרו באתר שלנו https://example.com היום",
      "عرض خاص: 50% خصم اليوم فقط في Tazumo",
      "קיבלת 3 חיים מ Ann (ו-5 יהלומים) - תודה!",
      "محمد علي sent you 3 lives, Ann!",
      "Ann and Dan sent שרה לוי 3 lives, and 20 gems!",
      "\u2068שרה לוי\u2069 has joined the table: 2 seats left, 1,000 chips.",
      "Level 12: 3/5 כוכבים, 1,200 נקודות (שיא!)",
      "نلت 3 نجوم في World-2,Level-14 يا Ann",
  };
  int lines = 0;
  int differing = 0;
  for (const std::string& paragraph : paragraphs) {
    for (int width = 40; width <= 400; ++width) {
      const auto laid_out = DrawnAndModelled(paragraph, static_cast<float>(width));
      ASSERT_FALSE(laid_out.empty()) << paragraph << " at " << width;
      for (const auto& [drawn, modelled] : laid_out) {
        ++lines;
        if (drawn == modelled) continue;
        ++differing;
        ADD_FAILURE() << paragraph << " at " << width;
      }
    }
  }
  EXPECT_EQ(differing, 0) << "of " << lines;
}

// What no font draws draws nothing, box or not, whether the game's table or ICU's says so; and a
// sequence of emoji joined into one character that no font has is one box, not one a part.
TEST(Shaping, DrawsNothingForTheInvisibleAndOneBoxForAJoinedSequence) {
  for (const char32_t invisible : {0x3164, 0xFFA0, 0x115F, 0xFFF0, 0x1BCA0, 0x1D173, 0x200D, 0xFE0F,
                                   0xE0001, 0x2066, 0x180E}) {
    EXPECT_TRUE(IsInvisible(invisible)) << std::hex << static_cast<int>(invisible);
    const std::string name = "Ann" + base::EncodeUtf8(std::u32string(1, invisible));
    EXPECT_NEAR(TextWidth(Font::kBold, 20, name), TextWidth(Font::kBold, 20, "Ann"), 0.01f)
        << std::hex << static_cast<int>(invisible);
    for (const ShapedGlyph& glyph : Shape(Font::kBold, name)->glyphs) EXPECT_NE(glyph.glyph, 0u);
  }
  for (const char32_t seen : {U'a', U'\u00AE', U'\u3165'}) EXPECT_FALSE(IsInvisible(seen));

  // Code points kept for pictographs yet to come: one character, in no font.
  const std::string joined = "\U0001FC00\u200D\U0001FC01\u200D\U0001FC02";
  ASSERT_EQ(Shape(Font::kBold, joined)->characters.size(), 2u);
  const auto boxes =
      std::ranges::count(Shape(Font::kBold, joined)->glyphs, 0u, &ShapedGlyph::glyph);
  EXPECT_EQ(boxes, 1);
}

using TextLayout = UiFixture;

// Whatever a player or a server sends lays out without harm.
TEST_F(TextLayout, TakesAnyNameWithoutHarm) {
  std::string marks = "a";
  for (int i = 0; i < 10000; ++i) marks += "\u0301";
  std::string embeddings;
  for (int i = 0; i < 200; ++i) embeddings += i % 2 ? "\u202B" : "\u202A";
  const std::vector<std::string> names{marks,
                                       embeddings + "abc",
                                       "",
                                       "\xED\xA0\x80\xED\xB0\x80",
                                       "\xF4\x90\x80\x80",
                                       "\u202Eevil\u202C.exe",
                                       "\u2067שרה\u2069 \u2066x",
                                       "שלום\u2029Ann, Bo: 10% \u202Bלך",
                                       "\xFF\xFE\xC0",
                                       std::string(3, '\0') + "\t\r",
                                       "\u200D\u200D\uFE0F",
                                       "\U0001F1FA\U0001F1F8\U0001F600",
                                       "\u0645\u0651\u064E\u0651\u064E\u0651\u064E",
                                       std::string(6000, 'w'),
                                       std::string(3000, ' ') + "x"};
  GlyphAtlas atlas;
  auto& label = ui::Add<ui::Label>(canvas, "Name").Size(120, 30);
  for (const std::string& name : names) {
    const float width = TextWidth(Font::kBold, 20, name);
    EXPECT_TRUE(std::isfinite(width) && width >= 0);
    EXPECT_FALSE(BreakLines(Font::kMedium, 20, name, 40).empty());
    EXPECT_LE(TextWidth(Font::kBold, 20, Ellipsize(Font::kBold, 20, name, 40)), 40.01f);
    atlas.Typeset(name, Font::kBold, 20, 2, 1);
    label.SetText(name);
    for (const bool wraps : {false, true}) {
      label.Wrapped(wraps);
      Frame();
      for (const float line_width : label.Fit().widths) EXPECT_LE(line_width, 120.1f);
    }
  }
}

// A label fits the longest of names in about a frame's time, and shows only as much as fits: it
// shapes a few times what it shows, however long the name.
TEST_F(TextLayout, FitsAHugeNameInAboutAFramesTime) {
  auto& label = ui::Add<ui::Label>(canvas, "Name").Size(300, 30);
  for (const std::string& name :
       {"A" + std::string(1'000'000, ' ') + "B", std::string(1 << 20, 'w'),
        "x" + std::string(300'000, '\x01'), std::string(1 << 20, ' ')}) {
    label.SetText(name);
    const TextWork before = TextWorkDone();
    const ui::Label::Fitted& fitted = label.Fit();
    const TextWork work = Since(before);
    EXPECT_LE(work.read, kShownLines * kMostShapedCodePoints) << name.size();
    EXPECT_LE(work.shaped, kShownLines * kMostShapedCodePoints) << name.size();
    ASSERT_EQ(fitted.lines.size(), 1u);
    EXPECT_LT(fitted.lines[0].size(), 10'000u);
    EXPECT_LE(fitted.widths[0], 300.1f);
  }
}

// A box of wrapped text, a message from the server say, fits the longest of texts in about a
// frame's time too: it breaks only the lines that it shows, and ends them with an ellipsis.
TEST_F(TextLayout, WrapsAHugeTextInAboutAFramesTime) {
  // At each size that the box tries, the lines it has room for and one more.
  constexpr std::uint64_t kLinesBroken = 100;
  auto& box = ui::Add<ui::Label>(canvas, "Message").Size(400, 120).Wrapped();
  for (const std::string& text :
       {Repeated("w ", 500'000), std::string(1 << 20, 'w'), Repeated("שלום Dan ", 100'000),
        Repeated("e\u0301 ", 250'000), "A" + std::string(1'000'000, ' ') + "B",
        Repeated("Hi\n", 300'000)}) {
    box.SetText(text);
    const TextWork before = TextWorkDone();
    const ui::Label::Fitted& fitted = box.Fit();
    const TextWork work = Since(before);
    EXPECT_LE(work.lines, kLinesBroken) << text.substr(0, 10);
    EXPECT_LE(work.read, kShownLines * kMostShapedCodePoints) << text.substr(0, 10);
    EXPECT_LE(work.shaped, kShownLines * kMostShapedCodePoints) << text.substr(0, 10);
    ASSERT_FALSE(fitted.lines.empty());
    EXPECT_THAT(fitted.lines.back(), testing::EndsWith("…")) << text.substr(0, 10);
    for (const float width : fitted.widths) EXPECT_LE(width, 400.1f);
  }

  // What it shows of a text is what the whole text broken gives, as far as it goes.
  const std::string paragraph = Repeated("Ann and Dan sent שרה לוי a life. ", 200);
  const Lines all = BreakLines(Font::kMedium, 20, paragraph, 300);
  for (const std::size_t most : {1u, 4u}) {
    EXPECT_EQ(BreakLines(Font::kMedium, 20, paragraph, 300, most),
              Lines(all.begin(), all.begin() + most));
  }
  EXPECT_EQ(BreakLines(Font::kMedium, 20, "A" + std::string(1'000'000, ' ') + "B", 300, 2),
            (Lines{"A", "…"}));
  EXPECT_EQ(BreakLines(Font::kMedium, 20, "A" + std::string(1'000'000, ' '), 300, 2), Lines{"A"});
}

// A right-to-left name keeps to the side of its label that the screen chose: its first letter is
// at the right end of the line, and the line at the label's edge.
TEST_F(TextLayout, KeepsTheAlignmentThatTheScreenSets) {
  auto& label = ui::Add<ui::Label>(canvas, "Name", "שרה").Size(300, 40).AlignLeft();
  Frame();
  const auto pen_of = [&] {
    DrawList list;
    label.Draw(list, ui::ScreenArea(label.node()));
    return std::get<DrawList::Text>(list.Items().at(0).shape).pen.x;
  };
  const float left = label.rect().InnerArea().min.x;
  EXPECT_NEAR(pen_of(), left, 0.01f);
  label.AlignRight();
  const float width = TextWidth(label.style.font, label.style.size, "שרה");
  EXPECT_NEAR(pen_of(), left + 300 - width, 0.01f);
}

// A screen that holds still, with labels and text in the scene, shapes nothing at all.
TEST_F(TextLayout, AStillScreenShapesNothing) {
  stage.screen_size = {640, 360};
  auto& column = ui::Add(canvas, "Names").Flowing(ui::Flow::kColumn).Anchor(ui::kTopLeft);
  for (const char* name : {"Ada", "محمد", "שרה", "Rene\u0301e", "李小龍", "नमस्ते"}) {
    ui::Add<ui::Label>(column, name, name).Size(200, 30);
  }
  engine::Node& camera = engine::SceneRoot().AddChild().SetPosition({0, 0, -10});
  camera.Add<engine::Camera>();
  engine::SceneRoot().AddChild().Add<Text3D>("Tomorrow\nAVATAR", 1.f);
  Planner planner;
  Frame();
  planner.PlanScreen(stage.screen_size);
  const std::uint64_t shaped = ShapedLineCount();
  for (int frame = 0; frame < 10; ++frame) {
    Frame();
    planner.PlanScreen(stage.screen_size);
  }
  EXPECT_EQ(ShapedLineCount(), shaped);
}

}  // namespace
}  // namespace render
