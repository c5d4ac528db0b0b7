// Cuts a stream of UTF-8 bytes into tags and texts, checking that it is well-formed. Names stay as
// they were written. This is the only place that knows libxml2.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct _xmlParserCtxt;

namespace xmpp {

// An attribute or a namespace declaration, as written.
struct XmlRawAttr {
  std::string_view name;
  std::string_view value;
};

class XmlTokenHandler {
 public:
  virtual ~XmlTokenHandler() = default;
  virtual void OnStartElement(std::string_view name, std::span<const XmlRawAttr> atts) = 0;
  virtual void OnEndElement(std::string_view name) = 0;
  // A whole text node, references replaced. One that is only white space is never reported.
  virtual void OnCharacterData(std::string_view text) = 0;
  // The stream is malformed, and nothing follows.
  virtual void OnMalformed(std::string_view reason) = 0;
  // The stanza that is open has grown too large: none of the rest of it is reported, not even its
  // end tag, and the stream goes on after it. Unless overridden, that ends the stream as well.
  virtual void OnRefused(std::string_view reason) { OnMalformed(reason); }
};

// The tokens that one chunk completed. They share one buffer, so that they cross between threads
// as one cheap message.
class XmlTokens {
 public:
  bool empty() const { return pieces_.empty(); }
  void Replay(XmlTokenHandler& handler) const;

 private:
  friend class XmlTokenizer;

  // The attributes of a start tag come before it.
  enum class Kind : std::uint8_t {
    kAttrName,
    kAttrValue,
    kStart,
    kEnd,
    kText,
    kMalformed,
    kRefused
  };
  struct Piece {
    Kind kind;
    std::size_t length;
  };

  void Add(Kind kind, std::string_view text);

  std::vector<Piece> pieces_;
  std::string texts_;
};

// The work that reading XML has done in this program since it started, on every thread, counted
// where it is done: whatever grows faster than the bytes that came shows here on any machine.
struct XmlWork {
  // Bytes looked at to find where a tag, comment or instruction ends.
  std::uint64_t scanned = 0;
  // Bytes given to libxml2, counting again at each piece those of the pieces before that it has not
  // read yet, which it reads again from their start.
  std::uint64_t parsed = 0;
  // Pairs of attributes in the tags that libxml2 read, which it compares with each other.
  std::uint64_t compared = 0;
};
XmlWork XmlWorkDone();

class XmlTokenizer {
 public:
  // Trees are copied, printed and freed by recursion, so a peer must not choose their depth.
  static constexpr int kMaxDepth = 256;
  // libxml2 compares each attribute of a tag with all before it, so a peer must not choose their
  // number either.
  static constexpr int kMaxAttributes = 256;

  // `largest_stanza` bounds each element inside the outermost one, counted in bytes from the end of
  // the one before it, white space between them aside; 0 leaves them unbounded. One that passes it
  // is refused before it is read whole, and the rest of it is skipped; as much text between two
  // of them fails the stream. With a bound, a text directly inside the outermost element is not
  // reported.
  explicit XmlTokenizer(std::size_t largest_stanza = 0);
  ~XmlTokenizer();
  XmlTokenizer(const XmlTokenizer&) = delete;
  XmlTokenizer& operator=(const XmlTokenizer&) = delete;

  // The bytes may be split anywhere; a tag is reported with its last byte.
  XmlTokens Feed(std::string_view bytes);

 private:
  struct Callbacks;

  // What the bytes held back are in the middle of.
  enum class Markup : std::uint8_t {
    kNone,
    kOpening,
    kTag,
    kQuoted,
    kComment,
    kCdata,
    kProcessing
  };

  // How many of the held bytes end outside any tag, comment or instruction. libxml2 is given
  // each of those whole: given a piece at a time, it reads one again from its start at each piece
  // that holds a '>'.
  std::size_t CompletePart(std::string_view held);
  void Parse(std::string_view bytes);
  // Refuses the stanza that is open when it reaches as far as `end`, a count of the stream's
  // bytes, and is too large; fails the stream when the text between two stanzas does.
  void CheckStanzaEndingAt(std::size_t end);
  bool TooLarge(std::size_t end) const;
  void Refuse();
  // How many of the bytes that libxml2 was given it has read.
  std::size_t Consumed() const;
  // Adds to the text being read, unless it lies where no text is read. Whether it was added.
  bool Keep(std::string_view text);
  void FlushText();
  void Fail(std::string_view reason);
  // Hands over the tokens, and adds the work done to the program's.
  XmlTokens Finish();

  _xmlParserCtxt* context_;
  // Of the call to Feed under way, added to the program's once at its end.
  XmlWork work_;
  std::string held_;
  std::size_t scanned_ = 0;       // Of what is held.
  std::size_t markup_start_ = 0;  // Of what is held, while in markup.
  Markup markup_ = Markup::kNone;
  char quote_ = 0;
  int attributes_ = 0;  // Of the tag being read.
  XmlTokens tokens_;
  std::string text_;
  bool text_has_cdata_ = false;
  int depth_ = 0;
  bool failed_ = false;
  // While the rest of a stanza too large is skipped.
  bool refusing_ = false;
  const std::size_t largest_stanza_;
  // Counts of the stream's bytes: all that came, all that libxml2 was given, and those before the
  // stanza that is open or may open next.
  std::size_t fed_ = 0;
  std::size_t parsed_ = 0;
  std::size_t stanza_begin_ = 0;
  // Whether more than white space has come since the last stanza ended.
  bool stray_text_ = false;
};

}  // namespace xmpp
