// The protocol's states, errors and results. Their numbers are fixed.
#pragma once

#include "xmpp/xml/stanza_error.h"

namespace xmpp {

class XmlElement;

enum class XmppState { STATE_NONE, STATE_START, STATE_OPENING, STATE_OPEN, STATE_CLOSED };

// Why a stream closed.
enum class XmppError {
  ERROR_NONE,
  ERROR_XML,
  ERROR_STREAM,
  ERROR_VERSION,
  ERROR_UNAUTHORIZED,
  ERROR_TLS,
  ERROR_AUTH,
  ERROR_BIND,
  ERROR_CONNECTION_CLOSED,
  ERROR_DOCUMENT_CLOSED,
  ERROR_SOCKET,
  ERROR_NETWORK_TIMEOUT,
  ERROR_MISSING_USERNAME,
  ERROR_REGISTERATION_CONFLICT,
  REGISTRATION_SUCCESSFUL,
  REGISTRATION_UNSUCCESSFUL,
};

enum XmppReturnStatus {
  XMPP_RETURN_OK,
  XMPP_RETURN_BADARGUMENT,
  XMPP_RETURN_BADSTATE,
  XMPP_RETURN_PENDING,
  XMPP_RETURN_UNEXPECTED,
  XMPP_RETURN_NOTYETIMPLEMENTED,
};

// A stanza is shown to HL_PEEK, then offered to HL_SINGLE (requests), HL_SENDER and HL_TYPE (push
// listeners) until one claims it. HL_NONE and HL_ALL are offered nothing.
enum HandlerLevel { HL_NONE, HL_PEEK, HL_SINGLE, HL_SENDER, HL_TYPE, HL_ALL, HL_COUNT };

class XmppStanzaHandler {
 public:
  virtual ~XmppStanzaHandler() = default;
  // True claims the stanza. It lives only for this call: copy what is to be kept.
  virtual bool HandleStanza(const XmlElement& stanza) = 0;
};

}  // namespace xmpp
