// The protocol's states, errors and results. Their numbers are fixed.
#pragma once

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

enum XmppStanzaError {
  XSE_BAD_REQUEST,
  XSE_CONFLICT,
  XSE_FEATURE_NOT_IMPLEMENTED,
  XSE_FORBIDDEN,
  XSE_GONE,
  XSE_INTERNAL_SERVER_ERROR,
  XSE_ITEM_NOT_FOUND,
  XSE_JID_MALFORMED,
  XSE_NOT_ACCEPTABLE,
  XSE_NOT_ALLOWED,
  XSE_PAYMENT_REQUIRED,
  XSE_RECIPIENT_UNAVAILABLE,
  XSE_REDIRECT,
  XSE_REGISTRATION_REQUIRED,
  XSE_SERVER_NOT_FOUND,
  XSE_SERVER_TIMEOUT,
  XSE_RESOURCE_CONSTRAINT,
  XSE_SERVICE_UNAVAILABLE,
  XSE_SUBSCRIPTION_REQUIRED,
  XSE_UNDEFINED_CONDITION,
  XSE_UNEXPECTED_REQUEST,
};

class XmppStanzaHandler {
 public:
  virtual ~XmppStanzaHandler() = default;
  // True claims the stanza. It lives only for this call: copy what is to be kept.
  virtual bool HandleStanza(const XmlElement& stanza) = 0;
};

}  // namespace xmpp
