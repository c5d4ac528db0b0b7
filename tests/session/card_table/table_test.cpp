/*
 * Plays the card tables' server through the scripted peer: one helper pushes a stanza and reads
 * what the session writes next, one builds the expected acknowledgement, and one waits for a
 * request and answers it under that request's own id.
 */
#include "session/card_table/table_test.h"

#include <fmt/core.h>

namespace session {

std::string TableTest::PushFrom(std::string_view from, std::string_view ns,
                                std::string_view content, std::string_view type,
                                std::string_view id) {
  peer.Write(fmt::format("<iq type='{}' from='{}' id='{}'><query xmlns='{}'>{}</query></iq>", type,
                         from, id, ns, content));
  return peer.ReadStanza();
}

std::string TableTest::Acknowledgement(std::string_view from) {
  return fmt::format(R"(<iq type="result" to="{}" id="p1"/>)", from);
}

std::string TableTest::AnswerFrom(std::string_view from, std::string_view ns,
                                  std::string_view content, std::string_view type) {
  // Matched with its quotes, so that a longer namespace with the same start isn't taken.
  const std::string request = peer.ReadStanzaWith(fmt::format("\"{}\"", ns));
  peer.Write(fmt::format("<iq type='{}' from='{}' id='{}'>{}</iq>", type, from,
                         support::XmppPeer::AttrOf(request, "id"), content));
  return request;
}

}  // namespace session
