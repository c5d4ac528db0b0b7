#include "base/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "base/log.h"
#include "base/run_state.h"

namespace base {
namespace {

// The culture chosen for this run, and the collator opened for it: the friend list sorts often, so
// one is kept open until the culture or the run changes.
struct Ordering {
  std::optional<std::string> chosen;
  std::shared_ptr<const icu::Collator> collator;
  bool opened = false;  // Even if no collator would open, which is not tried again.
};

std::mutex ordering_lock;
Ordering& ThisRun() {
  static Ordering& ordering = RunState<Ordering>();
  return ordering;
}

const std::string& DevicesCulture() {
  static const std::string culture =
      CultureOfLocale(std::getenv("LC_ALL"), std::getenv("LC_COLLATE"), std::getenv("LANG"));
  return culture;
}

std::shared_ptr<const icu::Collator> Open(const std::string& culture) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(
      culture.empty() ? icu::Locale::getRoot() : icu::Locale(culture.c_str()), status));
  if (U_FAILURE(status) || !collator) {
    LogError("No order of names for \"{}\": {}", culture, u_errorName(status));
    // A locale setting that names no language still leaves the order that suits most.
    return culture.empty() ? nullptr : Open("");
  }
  // Names from other players may carry their accents in any order.
  collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
  return collator;
}

std::shared_ptr<const icu::Collator> Collator() {
  const std::scoped_lock locked(ordering_lock);
  Ordering& ordering = ThisRun();
  if (!std::exchange(ordering.opened, true)) {
    ordering.collator = Open(ordering.chosen.value_or(DevicesCulture()));
  }
  return ordering.collator;
}

icu::StringPiece Piece(std::string_view text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

}  // namespace

std::string Culture() {
  const std::scoped_lock locked(ordering_lock);
  return ThisRun().chosen.value_or(DevicesCulture());
}

std::string CultureOfLocale(const char* all, const char* collate, const char* lang) {
  std::string_view named;
  for (const char* setting : {all, collate, lang}) {
    if (setting && *setting) {
      named = setting;
      break;
    }
  }
  // "sv_SE.UTF-8@euro": the language and country, without the code set or the modifier.
  named = named.substr(0, named.find_first_of(".@"));
  if (named == "C" || named == "POSIX") return "";
  return std::string(named);
}

void UseCulture(std::string culture) {
  const std::scoped_lock locked(ordering_lock);
  ThisRun() = {.chosen = std::move(culture)};
}

int CompareInCulture(std::string_view a, std::string_view b) {
  const auto collator = Collator();
  if (!collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  const int order = collator->compareUTF8(Piece(a), Piece(b), status);
  return U_SUCCESS(status) ? order : a.compare(b);
}

std::string SearchForm(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  std::string form;
  icu::StringByteSink<std::string> sink(&form, static_cast<int32_t>(text.size()));
  if (U_SUCCESS(status)) folding->normalizeUTF8(0, Piece(text), sink, nullptr, status);
  if (U_FAILURE(status)) return std::string(text);
  return form;
}

std::vector<std::size_t> CharacterBounds(std::u32string_view text) {
  std::vector<std::size_t> bounds{0};
  // The break iterator counts in UTF-16, in which a code point past the first 65536 takes two.
  icu::UnicodeString units;
  std::vector<std::size_t> code_point_at;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool valid = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF);
    units.append(static_cast<UChar32>(valid ? text[i] : 0xFFFD));
    code_point_at.resize(units.length(), i);
  }
  code_point_at.push_back(text.size());

  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !characters) {
    for (std::size_t i = 1; i <= text.size(); ++i) bounds.push_back(i);
    return bounds;
  }
  characters->setText(units);
  for (int32_t unit = characters->next(); unit != icu::BreakIterator::DONE;
       unit = characters->next()) {
    bounds.push_back(code_point_at[unit]);
  }
  return bounds;
}

bool IsDefaultIgnorable(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsPrivateUse(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_PRIVATE_USE_CHAR; }

}  // namespace base
