// Text as players write it, and as a hostile one might: names and sentences in any script, under
// heaps of marks, full of direction controls, broken bytes and long runs of blanks. Each input is
// laid out, measured, broken, shortened, searched and ordered, once as it is and once repeated
// to many times its length, which must cost no more than its length does.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>

#include "base/text.h"
#include "base/unicode.h"
#include "engine/render/font.h"
#include "engine/render/frame/shaping.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

constexpr float kSize = 20;
constexpr float kNarrow = 60;  // A few letters wide.
// What a long copy of an input is made to reach.
constexpr std::size_t kLongCopy = 8192;
// The most work that laying out, breaking, ordering and searching an input may count for each of
// its bytes, and for nothing (a few searches by halves through the most that one line shapes):
// code points decoded, shaped and read, lines broken, bytes compared and folded.
constexpr std::uint64_t kWorkPerByte = 100;
constexpr std::uint64_t kWorkForNothing = 1'000'000;
// What the counts cannot see, the libraries' own work on what they are handed, is bounded by the
// processor time of this thread alone, which a busy machine hardly changes; the bound is wide, for
// the sanitizers, and still far below what a cost that grows with the square of a length takes.
constexpr auto kTimePerByte = std::chrono::microseconds(250);
constexpr auto kTimeForNothing = std::chrono::seconds(1);

Inputs Seeds() {
  return {
      "Genevie\u0300ve",
      "Zoe\u0301 🇫🇷🇩🇪 Ana 👩\u200D👩\u200D👧",
      "\u202Emoc.elpmaxe\u202C evil",
      "Ann\u2069 \u2066\u2067\u2068 asks you for a life.",
      "דוד לוי asks you for a life.",
      "محمد علي sent you a life.",
      "שלום לך Dan ועוד שלום",
      "नमस्ते สวัสดี 김민준 東京 Ελένη Σοφία Straße",
      "Friend\u0301\u0316\u0301\u0316\u0301\u0316\u0301\u0316\u0301\u0316\u0301\u0316\u0301\u0316",
      "A                                                                B",
      "\xED\xA0\x80\xED\xB0\x80 \xC0\xAF \xFF\xFE \xE2\x82 x",
      "a\tb\nc\r\n\x01\x7F\xC2\x85",
  };
}

bool Near(float a, float b) { return std::abs(a - b) <= 0.01f * kSize + 0.001f * std::abs(a); }

void LaysOut(std::string_view text) {
  const auto shaped = render::Shape(render::Font::kMedium, text);
  Require(std::isfinite(shaped->width), "a line has a width");
  const std::vector<std::size_t>& characters = shaped->characters;
  Require(!characters.empty() && characters.front() == 0 && characters.back() == text.size(),
          "the characters cover the line");
  Require(std::ranges::is_sorted(characters) &&
              std::ranges::adjacent_find(characters) == characters.end(),
          "the characters follow one another");
  for (const render::ShapedGlyph& glyph : shaped->glyphs) {
    Require(glyph.cluster < std::max<std::size_t>(text.size(), 1), "a glyph draws the line's own");
    Require(std::isfinite(glyph.advance) && std::isfinite(glyph.x_offset) &&
                std::isfinite(glyph.y_offset),
            "a glyph has a place");
  }
  const float width = render::TextWidth(render::Font::kMedium, kSize, text);
  Require(std::isfinite(width), "a line is measured");

  // A few carets, each where a tap on it finds it again or one that stands in the same place.
  const std::size_t step = std::max<std::size_t>(1, characters.size() / 8);
  for (std::size_t i = 0; i < characters.size(); i += step) {
    const float x = render::CaretX(render::Font::kMedium, kSize, text, characters[i]);
    Require(std::isfinite(x), "a caret has a place");
    const std::size_t found = render::NearestCaret(render::Font::kMedium, kSize, text, x);
    Require(std::ranges::binary_search(characters, found), "a tap finds a character's start");
    Require(Near(render::CaretX(render::Font::kMedium, kSize, text, found), x),
            "a tap finds the caret it was on");
  }
}

void Breaks(std::string_view text) {
  const std::vector<std::string> lines =
      render::BreakLines(render::Font::kMedium, kSize, text, kNarrow);
  Require(!lines.empty(), "a text has a line");
  // Breaking adds only the marks and overrides that keep a line reading as its paragraph does,
  // and may leave out the text's own: apart from those, a line holds only the text's bytes.
  const auto undirected = [](std::string_view piece) {
    std::u32string kept;
    std::ranges::copy_if(base::DecodeUtf8(piece), std::back_inserter(kept), [](char32_t c) {
      return c != U'\u200E' && c != U'\u200F' && !base::IsDirectionControl(c);
    });
    return base::EncodeUtf8(kept);
  };
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += undirected(line).size();
  Require(bytes <= undirected(text).size(), "breaking adds nothing");

  const std::string shortened = render::Ellipsize(render::Font::kMedium, kSize, text, kNarrow);
  if (shortened != text) {
    constexpr std::string_view kEllipsis = "…";
    Require(shortened.ends_with(kEllipsis), "a shortened line ends with an ellipsis");
    const std::string_view kept = std::string_view(shortened).substr(0, shortened.size() - 3);
    // It may carry the marks and closings that keep it reading, and its ellipsis standing, as the
    // line does.
    Require(undirected(text).starts_with(undirected(kept)),
            "a shortened line begins as the line does");
    Require(kept.empty() ||
                render::TextWidth(render::Font::kMedium, kSize, shortened) <= kNarrow + 0.5f,
            "a shortened line fits");
  }
}

void Names(std::string_view text) {
  const std::string name = base::ReceivedName(text);
  Require(base::ReceivedName(name) == name, "a received name is kept as it is when received again");
  Require(base::CharacterCount(name) <= base::kLongestReceivedName, "a received name is short");
  for (const char32_t c : base::DecodeUtf8(name)) {
    Require(!base::IsDirectionControl(c), "a received name steers no text");
  }
  const std::string isolated = base::Isolated(text);
  const std::u32string inside = base::DecodeUtf8(isolated.substr(3, isolated.size() - 6));
  Require(std::ranges::none_of(inside, base::IsDirectionControl), "an isolate always holds");

  const std::string shortened = base::Shorten(text, 12, 10, "..");
  Require(shortened == text || text.starts_with(shortened.substr(0, shortened.size() - 2)),
          "a shortened name begins as the name does");
  const std::vector<std::size_t> bounds = base::CharacterBounds(text);
  if (shortened != text) {
    Require(std::ranges::binary_search(bounds, shortened.size() - 2),
            "a name is cut between characters");
  }
  (void)base::SearchForm(text);
  (void)base::InItsDirection(text);
}

// The first half and the second, and the whole: the order of names is a total one.
void Orders(std::string_view text) {
  const std::string_view a = text.substr(0, text.size() / 2), b = text.substr(text.size() / 2);
  const auto sign = [](int order) { return (order > 0) - (order < 0); };
  Require(base::CompareInCulture(text, text) == 0, "a name sorts with itself");
  Require(sign(base::CompareInCulture(a, b)) == -sign(base::CompareInCulture(b, a)),
          "two names sort one way round");
  const int ab = sign(base::CompareInCulture(a, b)), bt = sign(base::CompareInCulture(b, text));
  if (ab == bt && ab != 0) {
    Require(sign(base::CompareInCulture(a, text)) == ab, "names sort in one line");
  }
}

void All(std::string_view text) {
  LaysOut(text);
  Breaks(text);
  Names(text);
  Orders(text);
}

// All the work that the counters see, in one sum.
std::uint64_t WorkDone() {
  const render::TextWork& text = render::TextWorkDone();
  const base::NameWork& names = base::NameWorkDone();
  return text.read + text.shaped + text.lines + names.read + names.compared + names.folded;
}

std::chrono::nanoseconds ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

void Run(std::string_view input) {
  // Fonts are opened on the first line.
  static const bool opened = (render::Shape(render::Font::kMedium, "a"), true);
  (void)opened;
  All(input);
  if (input.empty()) return;
  std::string long_copy;
  while (long_copy.size() < kLongCopy) long_copy += input;
  const std::uint64_t work = WorkDone();
  const std::chrono::nanoseconds time = ThreadTime();
  All(long_copy);
  Require(WorkDone() - work <= kWorkForNothing + kWorkPerByte * long_copy.size(),
          "text costs no more than its length");
  Require(ThreadTime() - time < kTimeForNothing + kTimePerByte * long_copy.size(),
          "text takes no longer than its length");
}

}  // namespace

const Target kText{"text", Seeds, Run};

}  // namespace fuzz
