/*
 * Picks the refusal of an oversized reply out of all other stanza errors by narrowing: the error
 * type, the not-acceptable condition, a text, and last the wording of that text. Whichever test
 * fails first ends the search with nothing.
 */
#include "requests/refusal.h"

#include "records/refused_reply.h"
#include "xmpp/xml/xml_element.h"
#include "xmpp/xml/xmpp_constants.h"

namespace requests {

std::optional<std::string> RefusalOf(const xmpp::XmlElement& stanza) {
  if (stanza.Attr(xmpp::QN_TYPE) != xmpp::STR_ERROR) return std::nullopt;
  const xmpp::XmlElement* error = stanza.FirstNamed(xmpp::QN_ERROR);
  if (!error || !error->FirstNamed(xmpp::QN_STANZA_NOT_ACCEPTABLE)) return std::nullopt;
  // Ours lies beside the condition; a server's, inside it.
  const xmpp::XmlElement* text = error->FirstNamed(xmpp::QN_STANZA_TEXT);
  // A text inside the error wins when both places have one.
  if (!text) text = stanza.FirstNamed(xmpp::QN_STANZA_TEXT);
  if (!text) return std::nullopt;
  const std::string& reason = text->BodyText();
  if (!records::IsReplyTooLarge(reason)) return std::nullopt;
  return reason;
}

}  // namespace requests
