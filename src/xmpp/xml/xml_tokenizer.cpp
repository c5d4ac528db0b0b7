#include "xmpp/xml/xml_tokenizer.h"

#include <fmt/core.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include "base/text.h"

namespace xmpp {
namespace {

// libxml2 refuses to look further than ten million bytes ahead, and reads a tag that spans
// several pieces again from its start at each of them, so the pieces are large.
constexpr std::size_t kLargestFeed = 1024 * 1024;
// What is held back for it is no longer than that either.
constexpr std::size_t kLongestMarkup = 10'000'000;
constexpr std::size_t kUsualPieceSize = 12;
// A large text or tag leaves its buffer larger than this, which is then given back.
constexpr std::size_t kLargestKept = 256 * 1024;

// Assigning an empty string would keep the memory.
void GiveBack(std::string& buffer) {
  buffer.clear();
  buffer.shrink_to_fit();
}

// The bytes that change what the scan of a tag is in the middle of.
constexpr auto kTagStops = [] {
  std::array<bool, 256> stops{};
  for (const unsigned char c : {'\'', '"', '=', '>'}) stops[c] = true;
  return stops;
}();

// The first of the bytes from `at` on that is a tag stop, or `end`. Eight at a time, where the
// first match in a word is found from its lowest byte.
const char* SkipToTagStop(const char* at, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    // The high bit of each byte that equals `c`, and perhaps of bytes above such a one.
    const auto equal = [](std::uint64_t word, unsigned char c) {
      const std::uint64_t x = word ^ (kOnes * c);
      return (x - kOnes) & ~x & kHighs;
    };
    for (; end - at >= 8; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, at, sizeof word);
      const std::uint64_t found =
          equal(word, '\'') | equal(word, '"') | equal(word, '=') | equal(word, '>');
      if (found) return at + std::countr_zero(found) / 8;
    }
  }
  while (at < end && !kTagStops[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

std::string_view View(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

struct SharedXmlWork {
  std::atomic<std::uint64_t> scanned = 0, parsed = 0, compared = 0;
};

SharedXmlWork& SharedWork() {
  static SharedXmlWork work;
  return work;
}

}  // namespace

XmlWork XmlWorkDone() {
  const SharedXmlWork& work = SharedWork();
  return {.scanned = work.scanned.load(std::memory_order_relaxed),
          .parsed = work.parsed.load(std::memory_order_relaxed),
          .compared = work.compared.load(std::memory_order_relaxed)};
}

void XmlTokens::Add(Kind kind, std::string_view text) {
  pieces_.push_back({kind, text.size()});
  texts_ += text;
}

void XmlTokens::Replay(XmlTokenHandler& handler) const {
  std::vector<XmlRawAttr> atts;
  const char* next = texts_.data();
  for (const Piece& piece : pieces_) {
    const std::string_view text(next, piece.length);
    next += piece.length;
    switch (piece.kind) {
      case Kind::kAttrName:
        atts.push_back({.name = text});
        break;
      case Kind::kAttrValue:
        atts.back().value = text;
        break;
      case Kind::kStart:
        handler.OnStartElement(text, atts);
        atts.clear();
        break;
      case Kind::kEnd:
        handler.OnEndElement(text);
        break;
      case Kind::kText:
        handler.OnCharacterData(text);
        break;
      case Kind::kMalformed:
        handler.OnMalformed(text);
        break;
      case Kind::kRefused:
        handler.OnRefused(text);
        break;
    }
  }
}

// The first version of SAX, because that one reports declarations in their place among the
// attributes, and leaves prefixes alone.
struct XmlTokenizer::Callbacks {
  using Kind = XmlTokens::Kind;

  static XmlTokenizer& Self(void* self) { return *static_cast<XmlTokenizer*>(self); }

  static void Start(void* user, const xmlChar* name, const xmlChar** atts) {
    XmlTokenizer& self = Self(user);
    // libxml2 has compared each attribute with all before it.
    std::uint64_t before = 0;
    for (const xmlChar** att = atts; att && *att; att += 2) self.work_.compared += before++;
    if (++self.depth_ > kMaxDepth) return self.Fail("Elements are nested too deeply");
    // libxml2 reports a start tag at its '>', and an end tag past it.
    if (self.depth_ == 1) self.stanza_begin_ = self.Consumed() + 1;
    if (self.refusing_) return;
    self.FlushText();
    for (; atts && *atts; atts += 2) {
      self.tokens_.Add(Kind::kAttrName, View(atts[0]));
      self.tokens_.Add(Kind::kAttrValue, View(atts[1]));
    }
    self.tokens_.Add(Kind::kStart, View(name));
  }

  static void End(void* user, const xmlChar* name) {
    XmlTokenizer& self = Self(user);
    if (--self.depth_ == 1) {
      // A stanza may open and close within one piece.
      const std::size_t end = self.Consumed();
      if (!self.refusing_ && self.TooLarge(end)) self.Refuse();
      if (self.failed_) return;
      self.stanza_begin_ = end;
      self.stray_text_ = false;
      if (std::exchange(self.refusing_, false)) return;
    }
    if (self.refusing_) return;
    self.FlushText();
    self.tokens_.Add(Kind::kEnd, View(name));
  }

  static void Text(void* user, const xmlChar* text, int length) {
    Self(user).Keep({reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)});
  }

  static void Cdata(void* user, const xmlChar* text, int length) {
    XmlTokenizer& self = Self(user);
    if (self.Keep({reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)})) {
      self.text_has_cdata_ |= length > 0;
    }
  }

  // Refused before any of it is read, so there are never entities beyond the five built in.
  static void Doctype(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
    Self(user).Fail("A document type declaration is not allowed");
  }

  // Errors are read from the context; without this they would be printed too.
  static void Silence(void*, const char*, ...) {}
};

XmlTokenizer::XmlTokenizer(std::size_t largest_stanza) : largest_stanza_(largest_stanza) {
  static std::once_flag initialised;
  std::call_once(initialised, xmlInitParser);

  xmlSAXHandler sax{};
  sax.startElement = Callbacks::Start;
  sax.endElement = Callbacks::End;
  sax.characters = sax.ignorableWhitespace = Callbacks::Text;
  sax.cdataBlock = Callbacks::Cdata;
  sax.internalSubset = Callbacks::Doctype;
  sax.warning = sax.error = Callbacks::Silence;
  context_ = xmlCreatePushParserCtxt(&sax, this, nullptr, 0, nullptr);
  if (!context_) throw std::bad_alloc();
  xmlCtxtUseOptions(context_, XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
  xmlSwitchEncoding(context_, XML_CHAR_ENCODING_UTF8);
}

XmlTokenizer::~XmlTokenizer() { xmlFreeParserCtxt(context_); }

XmlTokens XmlTokenizer::Feed(std::string_view bytes) {
  if (failed_) return {};
  fed_ += bytes.size();
  tokens_.texts_.reserve(bytes.size());
  tokens_.pieces_.reserve(bytes.size() / kUsualPieceSize);
  // Mostly nothing is held, and the bytes are read where they lie; only a markup that they leave
  // open is kept for the next ones.
  const bool holding = !held_.empty();
  if (holding) held_ += bytes;
  const std::string_view input = holding ? std::string_view(held_) : bytes;
  const std::size_t complete = CompletePart(input);
  Parse(input.substr(0, complete));
  if (attributes_ > kMaxAttributes) Fail("An element has too many attributes");
  if (input.size() - complete > kLongestMarkup) Fail("A tag is too long");
  CheckStanzaEndingAt(fed_);
  if (failed_) {
    // What the stream held is of no more use, and may be large.
    GiveBack(held_);
    GiveBack(text_);
    scanned_ = markup_start_ = 0;
    return Finish();
  }
  // Between stanzas, so that the white space that keeps a connection alive adds up to nothing. A
  // text that libxml2 has not reported yet may be more than white space, and still counts.
  if (depth_ <= 1 && complete == input.size() && !stray_text_) {
    stanza_begin_ = std::max(stanza_begin_, std::min(fed_, Consumed()));
  }
  if (holding) {
    held_.erase(0, complete);
  } else {
    held_.assign(input.substr(complete));
  }
  if (held_.capacity() > kLargestKept && held_.size() <= kLargestKept) held_.shrink_to_fit();
  scanned_ -= complete;
  markup_start_ -= std::min(markup_start_, complete);
  return Finish();
}

XmlTokens XmlTokenizer::Finish() {
  SharedXmlWork& shared = SharedWork();
  shared.scanned.fetch_add(std::exchange(work_.scanned, 0), std::memory_order_relaxed);
  shared.parsed.fetch_add(std::exchange(work_.parsed, 0), std::memory_order_relaxed);
  shared.compared.fetch_add(std::exchange(work_.compared, 0), std::memory_order_relaxed);
  return std::exchange(tokens_, {});
}

std::size_t XmlTokenizer::CompletePart(std::string_view held) {
  using enum Markup;
  // Kept in locals in the loops: a member would be stored again before every byte read.
  const char* const begin = held.data();
  const char* const end = begin + held.size();
  const char* at = begin + scanned_;
  // Counted as `at` moves on, and for what is looked at beyond where it stops.
  std::uint64_t examined = 0;
  const auto find = [&](char wanted) {
    const void* found = std::memchr(at, wanted, end - at);
    return found ? static_cast<const char*>(found) : end;
  };
  // Passes what ends with `ending`, or stops short of the bytes that may begin it.
  const auto skip_to = [&](std::string_view ending) {
    const auto found = held.find(ending, at - begin);
    if (found == std::string_view::npos) {
      at = std::max(at, end - std::min(held.size(), ending.size() - 1));
      examined += end - at;
      return false;
    }
    at = begin + found + ending.size();
    markup_ = kNone;
    return true;
  };
  const char* from = at;
  const auto stop_at = [&](std::size_t offset) {
    examined += std::max(at, from) - from;
    work_.scanned += examined;
    scanned_ = at - begin;
    return offset;
  };
  while (at < end) {
    examined += std::max(at, from) - from;
    from = at;
    switch (markup_) {
      case kNone:
      case kTag:
        // The usual road, from text to a tag and on to the next text, in one loop.
        while (true) {
          if (markup_ == kNone) {
            at = find('<');
            if (at == end) break;
            markup_start_ = at++ - begin;
            attributes_ = 0;
            if (at == end || *at == '!' || *at == '?') {
              markup_ = kOpening;
              break;
            }
            markup_ = kTag;
          }
          at = SkipToTagStop(at, end);
          if (at == end) break;
          const char c = *at++;
          if (c == '>') {
            markup_ = kNone;
          } else if (c == '=') {
            if (++attributes_ > kMaxAttributes) return stop_at(markup_start_);
          } else {
            quote_ = c;
            markup_ = kQuoted;
            break;
          }
        }
        break;
      case kOpening: {
        const std::string_view opened = held.substr(markup_start_);
        constexpr std::string_view kComment = "<!--", kCdata = "<![CDATA[", kProcessing = "<?";
        if (opened.starts_with(kComment)) {
          markup_ = Markup::kComment;
          at = begin + markup_start_ + kComment.size();
        } else if (opened.starts_with(kCdata)) {
          markup_ = Markup::kCdata;
          at = begin + markup_start_ + kCdata.size();
        } else if (opened.starts_with(kProcessing)) {
          markup_ = Markup::kProcessing;
          at = begin + markup_start_ + kProcessing.size();
        } else if (kComment.starts_with(opened) || kCdata.starts_with(opened)) {
          at = end;  // Not yet known.
        } else {
          markup_ = kTag;
        }
        break;
      }
      case kQuoted:
        at = find(quote_);
        if (at < end) {
          ++at;
          markup_ = kTag;
        }
        break;
      case kComment:
        if (!skip_to("-->")) return stop_at(markup_start_);
        break;
      case kCdata:
        if (!skip_to("]]>")) return stop_at(markup_start_);
        break;
      case kProcessing:
        if (!skip_to("?>")) return stop_at(markup_start_);
        break;
    }
  }
  return stop_at(markup_ == kNone ? held.size() : markup_start_);
}

void XmlTokenizer::Parse(std::string_view bytes) {
  while (!bytes.empty() && !failed_) {
    const std::string_view part = bytes.substr(0, kLargestFeed);
    bytes.remove_prefix(part.size());
    // What it was given before and has not read, it reads again with this.
    work_.parsed += part.size() + parsed_ - std::min(parsed_, Consumed());
    xmlParseChunk(context_, part.data(), static_cast<int>(part.size()), /*terminate=*/0);
    parsed_ += part.size();
    if (!context_->wellFormed || context_->disableSAX) {
      const xmlError* error = xmlCtxtGetLastError(context_);
      Fail(error && error->message ? base::Trim(error->message) : "Malformed XML");
    }
    CheckStanzaEndingAt(parsed_);
  }
}

std::size_t XmlTokenizer::Consumed() const {
  return static_cast<std::size_t>(std::max(0L, xmlByteConsumed(context_)));
}

bool XmlTokenizer::TooLarge(std::size_t end) const {
  return largest_stanza_ > 0 && end - std::min(end, stanza_begin_) > largest_stanza_;
}

void XmlTokenizer::CheckStanzaEndingAt(std::size_t end) {
  if (refusing_ || !TooLarge(end)) return;
  if (depth_ > 1) return Refuse();
  Fail(fmt::format("A stanza is larger than {} bytes", largest_stanza_));
}

// A stanza is refused alone, unless text that nobody reads came before it and made it so large.
void XmlTokenizer::Refuse() {
  if (stray_text_) return Fail(fmt::format("A stanza is larger than {} bytes", largest_stanza_));
  refusing_ = true;
  text_.capacity() > kLargestKept ? GiveBack(text_) : text_.clear();
  text_has_cdata_ = false;
  tokens_.Add(XmlTokens::Kind::kRefused,
              fmt::format("A stanza is larger than {} bytes", largest_stanza_));
}

bool XmlTokenizer::Keep(std::string_view text) {
  if (refusing_) return false;
  // A bounded stream's own text is read by nobody; kept, it would grow without end. White space
  // is what keeps the connection alive, anything else counts towards the stanza that follows.
  if (largest_stanza_ > 0 && depth_ <= 1) {
    if (!std::ranges::all_of(text, [](unsigned char c) { return c <= ' '; })) {
      stray_text_ = true;
    } else if (!stray_text_) {
      stanza_begin_ = std::max(stanza_begin_, Consumed());
    }
    return false;
  }
  text_ += text;
  return true;
}

void XmlTokenizer::FlushText() {
  if (text_.empty()) return;
  const bool blank = std::ranges::all_of(text_, [](unsigned char c) { return c <= ' '; });
  if (!blank || text_has_cdata_) tokens_.Add(XmlTokens::Kind::kText, text_);
  text_.capacity() > kLargestKept ? GiveBack(text_) : text_.clear();
  text_has_cdata_ = false;
}

void XmlTokenizer::Fail(std::string_view reason) {
  if (std::exchange(failed_, true)) return;
  tokens_.Add(XmlTokens::Kind::kMalformed, reason);
  xmlStopParser(context_);
}

}  // namespace xmpp
