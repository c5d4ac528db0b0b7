/*
 * Times six text operations on a set of extreme texts and prints each cost beside that of ordinary
 * sentences of the same length. MeasureText walks the texts as rows and the steps as columns, and
 * Cost runs one step several times on one text and gives the median. The texts, their plain twins
 * and the copies that Cost makes are all built outside the timed stretch, so that only the step
 * itself is counted.
 */
#include "bench/text_bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/unicode.h"
#include "bench/measures.h"
#include "engine/render/font.h"
#include "engine/render/frame/shaping.h"

namespace bench {
namespace {

constexpr auto kFont = render::Font::kMedium;
constexpr float kSize = 20;
constexpr float kLine = 300;  // A message box's width.
constexpr float kName = 200;  // A name's room on a card.
constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kLargeText = 4 * kMegabyte;
constexpr int kTimes = 5;  // Of each step, on each text: the median is printed.
constexpr int kTimesOfALargeText = 3;

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// As many bytes as `like`, of sentences that a player reads every day.
std::string PlainLike(const std::string& like) {
  constexpr std::string_view kSentence = "Ann sent you a life, and the hero walks home. ";
  // The division rounds down, so one more sentence is added and the surplus cut off. For 100
  // bytes, 100 / 46 + 1 = 3 sentences make 138 bytes, which are cut to 100.
  std::string text = Repeated(kSentence, like.size() / kSentence.size() + 1);
  text.resize(like.size());
  return text;
}

// The name is only a view, so it must point at text that outlives the struct, as a literal does.
struct Hostile {
  std::string_view name;
  std::string text;
};

// The chat line is 37 bytes long, hence the division by 37: 226,719 lines come to just under 8 MB.
std::vector<Hostile> HostileTexts() {
  // Both marks sit on the one letter "d", and they belong to different combining classes in an
  // order that normalization has to change. Two bytes each, they come to 200,000 bytes.
  const std::string heap = "Friend" + Repeated("\u0301\u0316", 50'000);
  return {
      {"1 MB of blanks", "A" + std::string(kMegabyte, ' ') + "B"},
      {"one letter repeated", std::string(kMegabyte, 'w')},
      {"a heap of marks", heap},
      {"zero-width characters", "x" + Repeated("\u200B", 300'000) + "y"},
      {"mixed scripts", Repeated("שלום Dan محمد 東京 नमस्ते ", 30'000)},
      {"short words", Repeated("w ", 500'000)},
      {"1 MB name asking a life", std::string(kMegabyte, 'n') + " asks you for a life."},
      {"\"word \" 200,000 times", Repeated("word ", 200'000)},
      {"8 MB of chat", Repeated("Ann: are you there? send me a life! \n", 8 * kMegabyte / 37)},
  };
}

// What one step costs on `text`. Each time takes a text of its own, which no line kept from an
// earlier step spares: a digit in front tells them apart.
Seconds Cost(const std::string& text, const std::function<void(const std::string&)>& step) {
  // Only the 8 MB chat and its plain twin are above the limit, and run three times instead of
  // five.
  const int times = text.size() > kLargeText ? kTimesOfALargeText : kTimes;
  std::vector<Seconds> costs;
  for (int i = 0; i < times; ++i) {
    const std::string own = std::to_string(i) + text;
    const Clock::time_point start = Clock::now();
    step(own);
    costs.emplace_back(Clock::now() - start);
  }
  return Median(costs);
}

struct Step {
  std::string_view name;
  std::function<void(const std::string&)> run;
};

// The order here is the order of the printed columns. The compare step sets a text against itself
// without its last byte, so the two are alike almost to the end; the digit that Cost puts in front
// keeps size() - 1 from wrapping on an empty text.
const std::array<Step, 6>& Steps() {
  static const std::array<Step, 6> steps{{
      {"shape", [](const std::string& text) { (void)render::Shape(kFont, text); }},
      {"measure", [](const std::string& text) { (void)render::TextWidth(kFont, kSize, text); }},
      {"break",
       [](const std::string& text) { (void)render::BreakLines(kFont, kSize, text, kLine); }},
      {"ellipsize",
       [](const std::string& text) { (void)render::Ellipsize(kFont, kSize, text, kName); }},
      {"compare",
       [](const std::string& text) {
         (void)base::CompareInCulture(text, std::string_view(text).substr(0, text.size() - 1));
       }},
      {"SearchForm", [](const std::string& text) { (void)base::SearchForm(text); }},
  }};
  return steps;
}

}  // namespace

void MeasureText() {
  // The fonts open with the first line.
  (void)render::Shape(kFont, "a");
  fmt::print(
      "Text: the median of {} times, in milliseconds, and how many times plain text of the "
      "same size takes\n",
      kTimes);
  fmt::print("{:<26}{:>9}", "text", "bytes");
  for (const Step& step : Steps()) fmt::print("{:>19}", step.name);
  fmt::print("\n");
  for (const auto& [name, text] : HostileTexts()) {
    const std::string plain = PlainLike(text);
    fmt::print("{:<26}{:>9}", name, text.size());
    for (const Step& step : Steps()) {
      const Seconds hostile = Cost(text, step.run);
      const Seconds usual = Cost(plain, step.run);
      // Eleven places, " x" and six more make 19, the width of each step's heading.
      fmt::print("{:>11.2f} x{:<6.1f}", hostile.count() * 1e3, hostile / usual);
    }
    fmt::print("\n");
  }
}

}  // namespace bench
