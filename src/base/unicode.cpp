#include "base/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "base/log.h"
#include "base/run_state.h"
#include "base/text.h"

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
  // ICU stands in the root order for a language it knows nothing of, and names none as valid.
  UErrorCode asked = U_ZERO_ERROR;
  const std::string_view valid = collator->getLocale(ULOC_VALID_LOCALE, asked).getName();
  if (!culture.empty() && U_SUCCESS(asked) && (valid.empty() || valid == "root")) {
    LogWarning("No order of names is known for \"{}\": names follow the root order", culture);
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

// A break iterator over the characters a reader sees, lent for as long as one is in use: making
// one costs far more than using it, and one may not serve two texts at once.
class CharacterIterator {
 public:
  CharacterIterator() : iterator_(std::move(Spare())) {
    if (iterator_) return;
    UErrorCode status = U_ZERO_ERROR;
    iterator_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) iterator_.reset();
  }
  ~CharacterIterator() {
    utext_close(&utf8_);
    if (iterator_ && !Spare()) Spare() = std::move(iterator_);
  }
  CharacterIterator(const CharacterIterator&) = delete;
  CharacterIterator& operator=(const CharacterIterator&) = delete;

  // False where ICU could not make one, and every code point is then a character.
  bool Start(const icu::UnicodeString& text) {
    if (iterator_) iterator_->setText(text);
    return iterator_ != nullptr;
  }
  // Over UTF-8, where each byte that is no character stands alone if ICU could not make one.
  void Start(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    utf8_text_ = text;
    utext_openUTF8(&utf8_, text.data(), static_cast<std::int64_t>(text.size()), &status);
    if (iterator_ && U_SUCCESS(status)) iterator_->setText(&utf8_, status);
    if (U_FAILURE(status)) iterator_.reset();
  }
  // Where the next character ends, in the text's own units, or nothing after the last.
  std::optional<std::size_t> Next() {
    if (!iterator_) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8_text_.data());
      const auto length = static_cast<std::int32_t>(utf8_text_.size());
      if (fallback_at_ >= length) return std::nullopt;
      U8_FWD_1(bytes, fallback_at_, length);
      return static_cast<std::size_t>(fallback_at_);
    }
    const std::int32_t end = iterator_->next();
    if (end == icu::BreakIterator::DONE) return std::nullopt;
    return static_cast<std::size_t>(end);
  }

 private:
  static std::unique_ptr<icu::BreakIterator>& Spare() {
    thread_local std::unique_ptr<icu::BreakIterator> spare;
    return spare;
  }

  std::unique_ptr<icu::BreakIterator> iterator_;
  UText utf8_ = UTEXT_INITIALIZER;
  std::string_view utf8_text_;
  std::int32_t fallback_at_ = 0;
};

// What of `text` is kept of a name: its first `most` characters, each with the code points that
// CharacterPieces keeps, where `kept` says which others to keep. Each is handed to `add` with its
// bytes; the result says whether any was left out but those that `kept` refused.
template <class Kept, class Add>
bool ThinCharacters(std::string_view text, std::size_t most, Kept kept, Add add) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  CharacterIterator walk;
  walk.Start(text);
  std::size_t characters = 0;
  bool thinned = false;
  auto start = static_cast<std::int32_t>(0);
  for (auto end = walk.Next(); end; end = walk.Next()) {
    if (characters == most) return true;
    CharacterPieces character;
    bool kept_any = false;
    for (const auto stop = static_cast<std::int32_t>(*end); start < stop;) {
      const std::int32_t from = start;
      UChar32 c = 0;
      U8_NEXT(bytes, start, stop, c);
      ++NameWorkDone().read;
      if (!kept(c)) continue;
      if (!character.Keep(c < 0 ? 0xFFFD : static_cast<char32_t>(c))) {
        thinned = true;
        continue;
      }
      kept_any = true;
      add(c, text.substr(from, start - from));
    }
    // What draws as nothing is no character of the name.
    if (kept_any) ++characters;
  }
  return thinned;
}

// Names longer than this are ordered and searched by a piece of them, which is all that any screen
// shows: the cost of both grows with the square of a run of marks.
constexpr std::size_t kLongestNameComparedWhole = 1024;

// `text`, or for a long one the piece of it that ThinCharacters keeps of a received name.
std::string_view ComparedPiece(std::string_view text, std::string& storage) {
  if (text.size() <= kLongestNameComparedWhole) return text;
  storage.clear();
  ThinCharacters(
      text, kLongestReceivedName, [](UChar32) { return true; },
      [&](UChar32, std::string_view bytes) { storage += bytes; });
  return storage;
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
  std::string a_storage, b_storage;
  const std::string_view a_piece = ComparedPiece(a, a_storage);
  const std::string_view b_piece = ComparedPiece(b, b_storage);
  NameWorkDone().compared += a_piece.size() + b_piece.size();
  UErrorCode status = U_ZERO_ERROR;
  const int order = collator->compareUTF8(Piece(a_piece), Piece(b_piece), status);
  if (U_FAILURE(status)) return a.compare(b);
  if (order != 0) return order;
  // Names alike as far as they are compared: those compared whole come first, and those cut after,
  // each in one place, so that the order stays the same whatever the order of asking.
  const bool a_cut = a_piece.data() != a.data(), b_cut = b_piece.data() != b.data();
  if (a_cut != b_cut) return a_cut ? 1 : -1;
  return a_cut ? a.compare(b) : 0;
}

std::string SearchForm(std::string_view whole) {
  std::string storage;
  const std::string_view text = ComparedPiece(whole, storage);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  NameWorkDone().folded += text.size();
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

  CharacterIterator characters;
  if (!characters.Start(units)) {
    for (std::size_t i = 1; i <= text.size(); ++i) bounds.push_back(i);
    return bounds;
  }
  for (auto unit = characters.Next(); unit; unit = characters.Next()) {
    bounds.push_back(code_point_at[*unit]);
  }
  return bounds;
}

std::vector<std::size_t> CharacterBounds(std::string_view text, std::size_t most) {
  std::vector<std::size_t> bounds{0};
  CharacterIterator characters;
  characters.Start(text);
  while (bounds.size() <= most) {
    const auto end = characters.Next();
    if (!end) break;
    bounds.push_back(*end);
  }
  return bounds;
}

std::string ReceivedName(std::string_view text) {
  std::string kept;
  const bool thinned = ThinCharacters(
      text, kLongestReceivedName,
      [](UChar32 c) { return c < 0 || !IsDirectionControl(static_cast<char32_t>(c)); },
      [&](UChar32 c, std::string_view bytes) { kept += c < 0 ? "\uFFFD" : bytes; });
  if (thinned) {
    LogWarning("A name of {} bytes was cut to {}: at most {} characters, {} marks on one",
               text.size(), kept.size(), kLongestReceivedName, kMostMarksOnACharacter);
  }
  return kept;
}

NameWork& NameWorkDone() {
  thread_local NameWork done;
  return done;
}

bool IsMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

bool CharacterPieces::Keep(char32_t c) {
  const bool mark = IsMark(c);
  if (code_points_ == kMostCodePointsOfACharacter || (mark && marks_ == kMostMarksOnACharacter)) {
    return false;
  }
  ++code_points_;
  marks_ += mark ? 1 : 0;
  return true;
}

std::optional<bool> StrongDirectionOf(char32_t c) {
  switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_LEFT_TO_RIGHT:
      return false;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
      return true;
    default:
      return std::nullopt;
  }
}

std::optional<bool> FirstStrongReadsFromTheRight(std::string_view text) {
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t isolates = 0;
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) continue;
    switch (u_charDirection(c)) {
      case U_LEFT_TO_RIGHT_ISOLATE:
      case U_RIGHT_TO_LEFT_ISOLATE:
      case U_FIRST_STRONG_ISOLATE:
        ++isolates;
        break;
      case U_POP_DIRECTIONAL_ISOLATE:
        if (isolates > 0) --isolates;
        break;
      default:
        if (const auto direction = StrongDirectionOf(static_cast<char32_t>(c));
            direction && isolates == 0) {
          return direction;
        }
    }
  }
  return std::nullopt;
}

bool IsDefaultIgnorable(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsPrivateUse(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_PRIVATE_USE_CHAR; }

bool IsControl(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR; }

}  // namespace base
