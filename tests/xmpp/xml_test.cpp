/*
 * Checks how addresses, Base64 and XML are read and printed, most of all how a stream of bytes
 * becomes stanzas. The parser tests go through Stream, which owns a parser and is its handler:
 * Feed cuts a text into pieces, the callbacks append strings to `events`, and the test compares
 * that list. Many repeat one input at several piece sizes, as the result must not depend on them.
 * With posted delivery the test's thread is wrapped as a TalkThread first and must process
 * messages before events arrive. Work is bounded by differences between XmlWorkDone counters, not
 * by time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/text.h"

#include "xmpp/base/talk_thread.h"
#include "xmpp/xml/base64.h"
#include "xmpp/xml/stanza_error.h"
#include "xmpp/xml/xml_tokenizer.h"
#include "xmpp/xml/xmpp_stanza_parser.h"

namespace xmpp {
namespace {

using records::Jid;
using testing::ElementsAre;

// Names in the client namespace come out without prefix or declaration here, whereas Str() has to
// declare them.
std::string OnTheWire(const XmlElement& stanza) {
  std::string text;
  stanza.Print(text, XMPP_CLIENT_NAMESPACES);
  return text;
}

// Writes down what a stream holds.
struct Stream : XmppStanzaParseHandler {
  static constexpr std::string_view kHeader = "<s xmlns='jabber:client'>";

  // A limit of 0 does not mean zero bytes: tests that leave it so read stanzas of over 200,000
  // bytes.
  explicit Stream(XmlDelivery delivery = XmlDelivery::kInline, std::size_t largest_stanza = 0)
      : parser{*this, delivery, largest_stanza} {}

  void StartStream(const XmlElement&) override { events.push_back("start"); }
  // Printed at once, so `events` holds plain text and nothing of the parser's element.
  void Stanza(const XmlElement& stanza) override { events.push_back(OnTheWire(stanza)); }
  void EndStream() override { events.push_back("end"); }
  void XmlError() override { events.push_back("error"); }
  // On false the parser ends the stream with an error; on true it skips the rest of the stanza and
  // reads on.
  bool Refused(const XmlElement& opening, std::string_view reason) override {
    if (!reads_on_refusal) return false;
    events.push_back("refused " + OnTheWire(opening) + " " + std::string(reason));
    return true;
  }

  // `piece` must not be 0, or the loop never ends. The last piece may be shorter. Feeding goes on
  // after an error, since the result of Parse is ignored.
  void Feed(std::string_view text, std::size_t piece) {
    for (std::size_t at = 0; at < text.size(); at += piece) parser.Parse(text.substr(at, piece));
  }

  bool reads_on_refusal = false;
  std::vector<std::string> events;
  // Declared last, so the members that its callbacks use are built before it and destroyed after
  // it.
  XmppStanzaParser parser;
};

TEST(Jid, TakesTheResourceFirstAndThenTheNode) {
  // The first slash is looked for before any @, so "host/x@y" has no node. Then the first @ splits
  // the rest, which leaves "b@c" as a domain. A separator with nothing before the @ or after the
  // slash stays in the domain.
  const struct {
    const char *text, *node, *domain, *resource;
  } cases[] = {{"user@host/res", "user", "host", "res"},
               {"a@b/c/d", "a", "b", "c/d"},
               {"a@b@c", "a", "b@c", ""},
               {"host/x@y", "", "host", "x@y"},
               {"@host", "", "@host", ""},
               {"host/", "", "host/", ""}};
  for (const auto& [text, node, domain, resource] : cases) {
    EXPECT_EQ(Jid(text), Jid(node, domain, resource)) << text;
    EXPECT_EQ(Jid(text).Str(), text);
  }
  // Without a domain the node and the resource are dropped too.
  EXPECT_EQ(Jid("node", "", "resource"), JID_EMPTY);
  EXPECT_TRUE(Jid("a@b/1").BareEquals(Jid("a@b/2")));
  EXPECT_FALSE(Jid("A@b").BareEquals(Jid("a@b")));
}

TEST(Base64, EncodesPadsAndBreaksLines) {
  EXPECT_EQ(Base64::encodeToString("f"), "Zg==");
  EXPECT_EQ(Base64::encodeToString("fo"), "Zm8=");
  // The bytes are above 0x7f, so sign extension of a char would show, and the result needs the
  // slash of the standard alphabet.
  EXPECT_EQ(Base64::encodeToString("\xff\xfe\xfd"), "//79");
  // 57 bytes are 19 groups of three, which make 76 characters: one full line, with no break after
  // it. The 58th byte starts a second line.
  EXPECT_EQ(Base64::encodeToString(std::string(57, '\0'), true), std::string(76, 'A'));
  EXPECT_EQ(Base64::encodeToString(std::string(58, '\0'), true), std::string(76, 'A') + "\r\nAA==");
}

TEST(Base64, DecodesWhatItEncodesAndNothingInvalid) {
  std::string bytes;
  // The check precedes the append, so the first round takes the empty string. The lengths cover
  // each kind of padding, and from 58 bytes on the decoder has to skip line breaks.
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(Base64::decode(Base64::encodeToString(bytes, true)), bytes);
    bytes += static_cast<char>(i);
  }
  // In turn: padding missing, padding cut short, too few digits for a byte, data after padding, a
  // character outside the alphabet, and bytes outside ASCII.
  for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Z!8=", "\xc3\xa9=="}) {
    EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
  }
}

TEST(XmlElement, BodyTextIsOnlyThatOfASoleText) {
  XmlElement element(QN_BODY);
  element.AddText("a");
  element.AddText("b");
  EXPECT_EQ(element.BodyText(), "ab");
  element.AddChild("x");
  // With an element beside the text the body is empty, not the part that is text.
  EXPECT_EQ(element.BodyText(), "");
  // An empty body removes the children and leaves no empty text node behind.
  element.SetBodyText("");
  EXPECT_EQ(element.FirstChild(), nullptr);
}

TEST(XmlElement, KeepsItsListsWholeThroughRemovalsAndCopies) {
  XmlElement element = *ParseXml("<e a='1' b='2'><x/><y>1</y><x/><y>2</y><x/></e>");
  const XmlElement copy = element;
  // Removing the last attribute and then adding one shows that the end of the list is still right.
  // AddAttr does not look for duplicates, while SetAttr changes the first match, hence a="4"
  // before a="3".
  element.ClearAttr({"", "b"});
  element.AddAttr({"", "a"}, "3");
  element.SetAttr({"", "a"}, "4");
  // Takes out children at the front, in the middle and at the end; `z` must then land after the
  // last `y`.
  element.ClearNamedChildren(element.FirstElementName());
  element.FindOrAddNamedChild({"", "z"});
  // The depth of 1 puts the text into the last child, `z`, instead of the element itself.
  element.AddText("deep", 1);
  EXPECT_EQ(element.Str(), R"(<e a="4" a="3"><y>1</y><y>2</y><z>deep</z></e>)");

  std::string texts;
  // Read after the edits above, to show that the copy shares nothing with its source.
  for (const XmlElement& y : copy.Children("y")) texts += y.BodyText();
  EXPECT_EQ(texts, "12");
  EXPECT_EQ(copy.Attr({"", "b"}), "2");
}

TEST(XmlElement, AVeryWideOneIsCopiedAndFreedWithoutRecursion) {
  XmlElement wide(QN_IQ);
  // A call per sibling or attribute would nest 300,000 deep and could exhaust the stack, in the
  // copy as in both destructors.
  for (int i = 0; i < 300000; ++i) {
    wide.AddElement(XmlElement(QN_EMPTY));
    wide.AddAttr(QN_ID, "");
  }
  EXPECT_NE(XmlElement(wide).LastChild(), nullptr);
}

TEST(XmlPrinter, DeclaresOnlyWhatIsMissing) {
  XmlElement iq(QN_IQ);
  iq.AddAttr(QN_XML_LANG, "<'&\">");
  iq.AddChild({"tazu:iq:usehint", "query"}).AddChild("type", "<'&\">");
  // In text a double quote stays as it is; in an attribute it becomes &quot;. The xml prefix is
  // built into XML and needs no declaration.
  const std::string query = R"(<query xmlns="tazu:iq:usehint"><type xmlns="tazu:iq:usehint">)"
                            R"(&lt;'&amp;"&gt;</type></query>)";
  EXPECT_EQ(OnTheWire(iq), R"(<iq xml:lang="&lt;'&amp;&quot;&gt;">)" + query + "</iq>");
  EXPECT_EQ(iq.Str(), R"(<ns:iq xml:lang="&lt;'&amp;&quot;&gt;" xmlns:ns="jabber:client">)" +
                          query + "</ns:iq>");
  // The stream prefix is among the namespaces passed to Print, so it is used undeclared.
  EXPECT_EQ(OnTheWire(XmlElement(QN_STREAM_ERROR)), "<stream:error/>");
}

TEST(XmlPrinter, NoTextCanBreakTheStream) {
  XmlElement body(QN_BODY);
  // The length is given because the NUL would end the literal: four single bytes, three for
  // U+FFFF, a tab and two for é make 10. The NUL, the escape, the stray 0xff and U+FFFF are each
  // replaced.
  body.AddText(std::string("a\0\x1b\xff\uFFFF\té", 10));
  EXPECT_EQ(OnTheWire(body), "<body>a\uFFFD\uFFFD\uFFFD\uFFFD\té</body>");
}

TEST(XmlPrinter, EveryElementIsReadBackInItsOwnNamespace) {
  // An inner name may share the outer namespace, have none and so must not inherit one, or need
  // escaping in its declaration.
  for (const QName inner :
       {QName("outer", "c"), QName("", "c"), QName("a\"<&", "c"), QName("urn:xml", "c"),
        QName("urn:a-namespace-that-is-far-longer-than-any-that-the-game-uses", "c")}) {
    XmlElement outer({"outer", "a"}, true);
    outer.AddChild({"middle", "b"}).AddElement(XmlElement(inner)).AddAttr({"other", "k"}, "v");
    const auto read = ParseXml(outer.Str());
    ASSERT_TRUE(read) << outer.Str();
    EXPECT_EQ(read->FirstElement()->FirstElementName(), inner) << outer.Str();
    EXPECT_EQ(read->FirstElement()->FirstElement()->Attr({"other", "k"}), "v");
  }
}

TEST(StanzaError, EchoesTheStanzaWithItsCondition) {
  const auto iq = ParseXml("<iq xmlns='jabber:client' to='me' from='you' type='get'><q/></iq>");
  // The sender becomes the recipient and `from` goes, the request's child is kept, and the reason
  // follows the error element as its sibling.
  EXPECT_EQ(OnTheWire(MakeStanzaError(*iq, XSE_SERVER_TIMEOUT, "why")),
            R"(<iq type="error" xmlns="jabber:client" to="you"><q/><error code="502" type="wait">)"
            R"(<remote-server-timeout xmlns="urn:ietf:params:xml:ns:xmpp-stanzas"/></error>)"
            R"(<text xmlns="urn:ietf:params:xml:ns:xmpp-stanzas">why</text></iq>)");
}

TEST(StanzaParser, GivesEachStanzaWithItsLastByteHoweverTheStreamIsSplit) {
  const std::pair<std::string, std::string> cases[] = {
      {"<a/>", "<a/>"},
      {"between <a> <b/>\r\n</a>", "<a><b/></a>"},
      {"<a> &amp; &#233;&#x20AC; </a>", "<a> &amp; é€ </a>"},
      {"<a>x<![CDATA[<&]]>y<!-- no --><?pi no?></a>", "<a>x&lt;&amp;y</a>"},
      {"<a k='>&amp;&quot;é' xmlnsx='1'>🙂</a>",
       R"(<a k="&gt;&amp;&quot;é" xmlnsx="1">🙂</a>)"},
      {"<p:a k='1' xmlns:p='n' p:k='2'/>", R"(<p:a k="1" xmlns:p="n" p:k="2"/>)"},
  };
  // The small pieces cut characters, entities and closing marks at different places; 1000 holds
  // each text whole.
  for (const std::size_t piece : {1, 2, 3, 1000}) {
    Stream stream;
    stream.Feed("<?xml version='1.0'?>" + std::string(Stream::kHeader), piece);
    EXPECT_THAT(stream.events, ElementsAre("start"));
    for (const auto& [text, printed] : cases) {
      // Emptied before each text, so a stanza held back until later bytes come would be missed at
      // once.
      stream.events.clear();
      stream.Feed(text, piece);
      EXPECT_THAT(stream.events, ElementsAre(printed)) << "in pieces of " << piece;
    }
    stream.Feed("</s>", piece);
    EXPECT_EQ(stream.events.back(), "end");
  }
}

// As a connection reads: on a thread of its own, while the worker lets the bytes pile up.
TEST(StanzaParser, DeliversFromItsOwnThreadWhatItReadsInline) {
  std::string first_half(Stream::kHeader), second_half;
  for (int i = 0; i < 100; ++i) {
    (i < 50 ? first_half : second_half) +=
        fmt::format("<m id='{}'><b>{}</b>{}</m>", i, std::string(1000, 'x'), i % 7 ? "" : " &amp;");
  }
  second_half += "</s>";
  Stream inline_reading;
  inline_reading.Feed(first_half + second_half, 1);
  // The start, 100 stanzas and the end.
  ASSERT_EQ(inline_reading.events.size(), 102);

  for (const std::size_t piece : {7, 4096, 100'000}) {
    const auto thread = TalkThread::WrapCurrent();
    Stream stream(XmlDelivery::kPosted);
    std::size_t delivered_before_half = 0;
    stream.Feed(first_half, piece);
    // Asked for before any message is processed, yet it must run after the first half's events and
    // before the second's: the start and 50 stanzas make 51.
    stream.parser.WhenDrained([&] { delivered_before_half = stream.events.size(); });
    stream.Feed(second_half, piece);
    // Ends the endless ProcessMessages below once the last event is in.
    stream.parser.WhenDrained([&] { thread->Stop(); });
    thread->ProcessMessages(TalkThread::kForever);
    EXPECT_EQ(delivered_before_half, 51) << "in pieces of " << piece;
    EXPECT_EQ(stream.events, inline_reading.events) << "in pieces of " << piece;
  }
}

TEST(StanzaParser, ReportsMalformedInputOnceAndThenNothing) {
  for (const char* text : {"<a></b>", "<p:a/>", "<a p:k='1'/>", "<a xmlns:p=''/>", "<a k=1/>",
                           "<a k='1' k='2'/>", "<a>&nbsp;</a>", "<a>\xff\xfe</a>", "<a>\x01</a>"}) {
    Stream stream;
    // `ok` must still arrive, and `late`, though in the same piece, must not.
    stream.Feed(std::string(Stream::kHeader) + "<ok/>" + text + "<late/>", 1000);
    EXPECT_THAT(stream.events, ElementsAre("start", "<ok/>", "error")) << text;
    EXPECT_FALSE(stream.parser.Parse("<later/>"));
  }
  EXPECT_FALSE(ParseXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"));
}

// Each shape is fed byte by byte, the way a slow peer may send it.
TEST(StanzaParser, ReadsWithWorkThatGrowsAsTheSizeWhateverTheShape) {
  // Each > could be the end of a tag, a comment, an instruction or a CDATA section. Starting over
  // at each byte would cost about 200,000² / 2, or 20 billion steps.
  const std::string many_closings(200'000, '>');
  const std::pair<std::string, std::string> cases[] = {
      {"<a k='" + many_closings + "'/>", "<a k=\"" + base::ReplaceAll(many_closings, ">", "&gt;")},
      {"<a><!--" + many_closings + "--></a>", "<a/>"},
      {"<a><?pi " + many_closings + "?></a>", "<a/>"},
      {"<a><![CDATA[" + many_closings + "]]></a>", "<a>&gt;&gt;"},
  };
  for (const auto& [text, printed] : cases) {
    Stream stream;
    const std::string input = std::string(Stream::kHeader) + text;
    // The counters run on across parsers, so only differences count. The lower bounds below prove
    // that they count at all.
    const XmlWork before = XmlWorkDone();
    stream.Feed(input, 1);
    const XmlWork after = XmlWorkDone();
    ASSERT_THAT(stream.events, ElementsAre("start", testing::StartsWith(printed)));
    // At each byte the end of a comment is looked for again among the two before.
    EXPECT_THAT(after.scanned - before.scanned,
                testing::AllOf(testing::Ge(input.size()), testing::Le(4 * input.size())))
        << printed;
    EXPECT_THAT(after.parsed - before.parsed,
                testing::AllOf(testing::Ge(input.size()), testing::Le(2 * input.size())))
        << printed;
  }
}

TEST(StanzaParser, RefusesATagWithMoreAttributesOrBytesThanAnyStanzaNeeds) {
  const auto tag = [](int attributes) {
    std::string text = "<a";
    for (int i = 0; i < attributes; ++i) text += fmt::format(" k{}='{}'", i, i);
    return text + "/>";
  };
  Stream stream;
  const XmlWork before = XmlWorkDone();
  stream.Feed(std::string(Stream::kHeader) + tag(XmlTokenizer::kMaxAttributes), 1000);
  EXPECT_THAT(stream.events, ElementsAre("start", testing::StartsWith("<a k0=\"0\"")));
  const XmlWork allowed = XmlWorkDone();
  // Each attribute is compared with those before it to find duplicates: four would take 3 + 2 + 1
  // = 6 comparisons.
  EXPECT_GE(allowed.compared - before.compared,
            XmlTokenizer::kMaxAttributes * (XmlTokenizer::kMaxAttributes - 1) / 2);

  // Comparing all 100,000 with each other would take some 5 billion steps; the tag has to be
  // refused long before.
  const std::string wide = "<ok/>" + tag(100'000) + "<late/>";
  stream.Feed(wide, 1000);
  EXPECT_THAT(stream.events, ElementsAre("start", testing::_, "<ok/>", "error"));
  EXPECT_LE(XmlWorkDone().compared - allowed.compared, XmlTokenizer::kMaxAttributes * wide.size());

  Stream endless;
  endless.Feed(std::string(Stream::kHeader) + "<a k='", 1000);
  // The value never closes, so the parser must give up by itself within 11 million bytes. The
  // single event until then is the start.
  for (int piece = 0; piece < 11 && endless.events.size() == 1; ++piece) {
    endless.Feed(std::string(1'000'000, 'x'), 1'000'000);
  }
  EXPECT_THAT(endless.events, ElementsAre("start", "error"));
}

TEST(StanzaParser, EndsTheStreamAtAStanzaLargerThanItsLimitBeforeReadingItWhole) {
  constexpr std::size_t kLimit = 1000;
  // `size` counts the whole stanza, with 7 bytes of tags, so stanza(10) holds three x. Less than 7
  // would wrap around.
  const auto stanza = [](std::size_t size) {
    return "<m>" + std::string(size - std::string_view("<m></m>").size(), 'x') + "</m>";
  };
  // Many stanzas of the limit, with what lies between them, in any pieces.
  for (const std::size_t piece : {1, 700, 100'000}) {
    Stream stream(XmlDelivery::kInline, kLimit);
    std::string text(Stream::kHeader);
    // The last index, 299, is odd, so the last stanza is one of exactly the limit.
    for (int i = 0; i < 300; ++i) text += i % 2 ? stanza(kLimit) : "\n" + stanza(kLimit - 1);
    stream.Feed(text, piece);
    EXPECT_EQ(stream.events.size(), 301) << "in pieces of " << piece;
    EXPECT_EQ(stream.events.back(), stanza(kLimit)) << "in pieces of " << piece;
  }

  // White space between stanzas, which keeps a connection alive, counts for nothing.
  for (const std::size_t piece : {1, 700, 100'000}) {
    Stream stream(XmlDelivery::kInline, kLimit);
    stream.Feed(std::string(Stream::kHeader) + stanza(10) + std::string(5 * kLimit, ' ') +
                    stanza(kLimit - 1),
                piece);
    EXPECT_THAT(stream.events, ElementsAre("start", stanza(10), stanza(kLimit - 1)))
        << "in pieces of " << piece;
  }

  // A text, a tag or a run of children that passes it, however it comes; or a text between
  // stanzas, which nobody reads.
  const std::string too_large[] = {stanza(kLimit + 1), "<m k='" + std::string(kLimit, 'k') + "'/>",
                                   "<m>" + base::ReplaceAll(std::string(kLimit, '.'), ".", "<a/>"),
                                   " " + std::string(kLimit, 'x') + " "};
  for (const std::string& text : too_large) {
    for (const std::size_t piece : {1, 700, 100'000}) {
      Stream stream(XmlDelivery::kInline, kLimit);
      // The largest piece brings the end of the stanza along with its start, and it must be
      // refused all the same.
      stream.Feed(std::string(Stream::kHeader) + stanza(10) + text + stanza(10), piece);
      EXPECT_THAT(stream.events, ElementsAre("start", stanza(10), "error"))
          << text.substr(0, 10) << " in pieces of " << piece;
    }
  }

  // A handler may read on past a stanza too large, with its start tag and that of its first
  // child, which says whose it was; a text between stanzas still ends the stream.
  const std::string refused = "refused <m/> A stanza is larger than 1000 bytes";
  // The run of children gets its end tag here, since reading on needs a place to resume. The first
  // case has no child element, so only <m/> is reported.
  for (const auto& [text, events] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {stanza(kLimit + 1), {"start", stanza(10), refused, stanza(10)}},
           {too_large[2] + "</m>",
            {"start", stanza(10), "refused <m><a/></m> A stanza is larger than 1000 bytes",
             stanza(10)}},
           {too_large[3], {"start", stanza(10), "error"}}}) {
    for (const std::size_t piece : {1, 700, 100'000}) {
      Stream stream(XmlDelivery::kInline, kLimit);
      stream.reads_on_refusal = true;
      stream.Feed(std::string(Stream::kHeader) + stanza(10) + text + stanza(10), piece);
      EXPECT_EQ(stream.events, events) << text.substr(0, 10) << " in pieces of " << piece;
    }
  }

  // The parser thread stops reading at the limit.
  const auto thread = TalkThread::WrapCurrent();
  Stream stream(XmlDelivery::kPosted, kLimit);
  stream.Feed(std::string(Stream::kHeader) + "<m>", 3);
  std::size_t fed = 0;
  // Each round waits until the parser has drained, so `fed` cannot run ahead of what was read.
  // With the tenth piece the stanza has 3 + 1000 bytes, past the limit.
  for (; fed < 100 * kLimit && stream.events.size() < 2; fed += 100) {
    stream.Feed(std::string(100, 'x'), 100);
    bool drained = false;
    stream.parser.WhenDrained([&] { drained = true; });
    while (!drained) thread->ProcessMessages(10);
  }
  EXPECT_THAT(stream.events, ElementsAre("start", "error"));
  EXPECT_LE(fed, kLimit + 100);
}

}  // namespace
}  // namespace xmpp
