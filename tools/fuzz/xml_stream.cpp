// The bytes of a connection, from the stream's header to its end.
#include "fuzz/target.h"
#include "support/xmpp_peer/xmpp_peer.h"
#include "xmpp/xml/base64.h"
#include "xmpp/xml/stanza_error.h"
#include "xmpp/xml/xmpp_stanza_parser.h"

namespace fuzz {
namespace {

using xmpp::XmlElement;

// The second input has the shape that Run's loop looks for: an iq whose child element holds text.
// The third binds the prefix a again inside its own scope and clears the default namespace, so an
// element's name depends on where it stands. The last declares an entity ahead of the header and
// uses it in a stanza.
Inputs Seeds() {
  const std::string header(support::XmppPeer::kHeader);
  return {
      "<?xml version='1.0' encoding='UTF-8'?>" + header + "<presence/> </stream:stream>",
      header + "<iq type='get' id='1' from='a@b/c'><q xmlns='n' xml:lang='en'>QUJD</q></iq>",
      header + "<a:m xmlns:a='x' a:k='&lt;&#233;'><b xmlns:a='y' xmlns=''>é<a:c/></b></a:m>",
      header + "<message><!-- c --><?p i?>a<![CDATA[<&]]>&amp;\r\n<b/></message>",
      "<!DOCTYPE s [<!ENTITY e 'v'>]>" + header + "<m>&e;</m>",
  };
}

// What a stream holds when its bytes come `piece_size` at a time.
class Reading final : private xmpp::XmppStanzaParseHandler {
 public:
  // The last piece may be shorter, as substr stops at the end of the bytes. A piece size of zero
  // would never advance, so it is allowed only with empty bytes, where the loop does not run.
  Reading(std::string_view bytes, std::size_t piece_size) {
    xmpp::XmppStanzaParser parser(*this, xmpp::XmlDelivery::kInline);
    for (std::size_t at = 0; at < bytes.size(); at += piece_size) {
      parser.Parse(bytes.substr(at, piece_size));
    }
  }

  std::vector<XmlElement> stanzas;
  // The header and the stanzas, printed one after another in the order they came, so that
  // comparing two strings compares two whole readings.
  std::string text;
  bool malformed = false;

 private:
  void StartStream(const XmlElement& header) override { text += header.Str(); }
  void Stanza(const XmlElement& stanza) override { text += stanzas.emplace_back(stanza).Str(); }
  void EndStream() override {}
  void XmlError() override { malformed = true; }
};

// An error reply echoes the peer's own elements, and must not break our side of the stream.
void CheckErrorReply(const XmlElement& stanza) {
  std::string sent(support::XmppPeer::kHeader);
  xmpp::MakeStanzaError(stanza, xmpp::XSE_FEATURE_NOT_IMPLEMENTED, "")
      .Print(sent, xmpp::XMPP_CLIENT_NAMESPACES);
  // The reply follows a fresh header, and the stream is left open: the stanza has to be complete
  // without the stream's end.
  const Reading received(sent, sent.size());
  Require(received.stanzas.size() == 1, "an error reply is well-formed");
  Require(received.stanzas[0].Name() == stanza.Name(), "an element keeps its name");
}

void Run(std::string_view bytes) {
  constexpr std::size_t kLargestPiece = 7;
  const Reading whole(bytes, bytes.size());
  // Pieces are 1 to 7 bytes long, by the input's length: 20 bytes give 1 + 20 % 7 = 7, so pieces
  // of 7, 7 and 6, while 21 bytes come one at a time.
  const Reading split(bytes, 1 + bytes.size() % kLargestPiece);
  Require(whole.malformed || split.text == whole.text, "it does not matter where bytes are split");

  // Stanzas that were read before an error are checked too. The decoded bytes are dropped, as the
  // call is made only to run the decoder on the peer's text.
  for (const XmlElement& stanza : whole.stanzas) {
    if (stanza.Name() == xmpp::QN_IQ) CheckErrorReply(stanza);
    if (const XmlElement* child = stanza.FirstElement()) xmpp::Base64::decode(child->BodyText());
  }
}

}  // namespace

const Target kXmlStream{"xml_stream", Seeds, Run};

}  // namespace fuzz
