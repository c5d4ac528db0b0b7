/*
 * Drives one client stream from STATE_START through STATE_OPENING and STATE_OPEN to STATE_CLOSED;
 * it can close from any state and never goes back. Outgoing text gathers in output_ and leaves
 * when Exit hands it to the output handler. Input goes to the parser, whose callbacks re-enter
 * through WhileNotClosed and reach the login task or, once that is done, the reply and stanza
 * handlers. SignalBound and SignalError merely set state_; closing the connection and reporting
 * the state are left to Exit, so both must run inside WhileNotClosed.
 */
#include "xmpp/protocol/xmpp_engine.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "xmpp/xml/stanza_error.h"
#include "xmpp/xml/xml_printer.h"

namespace xmpp {

using enum XmppState;
using enum XmppError;

namespace {

bool IsIqReply(const XmlElement& iq) {
  const std::string& type = iq.Attr(QN_TYPE);
  return type == STR_RESULT || type == STR_ERROR;
}

}  // namespace

// Both setters' values and handlers are fixed once the state leaves STATE_START, so the login
// never sees them change halfway.
XmppReturnStatus XmppEngine::SetBeforeConnect(auto& field, auto value) {
  if (state_ != STATE_START) return XMPP_RETURN_BADSTATE;
  field = std::move(value);
  return XMPP_RETURN_OK;
}

// The guard around all work that may write or change the state. Handlers call back into the engine;
// only the outermost call writes the output, in one piece, and then reports the new state.
XmppReturnStatus XmppEngine::WhileNotClosed(auto work) {
  if (state_ == STATE_CLOSED) return XMPP_RETURN_BADSTATE;
  const XmppState state_at_entry = state_;
  ++engine_entered_;
  work();
  Exit(state_at_entry);
  return XMPP_RETURN_OK;
}

// Writing and closing happen at any depth once the state is closed, otherwise only at the
// outermost level. CloseConnection can therefore be called once for each level still entered, and
// an output handler must bear the repeat.
void XmppEngine::Exit(XmppState state_at_entry) {
  const bool closing = state_ == STATE_CLOSED;
  const bool outermost = engine_entered_ == 1;
  // Still entered, since a write that fails comes back in to close the stream.
  if (output_handler_ && (closing || outermost)) {
    while (!output_.empty()) output_handler_->WriteOutput(std::exchange(output_, {}));
    if (closing) output_handler_->CloseConnection();
  }
  // Lowered before the report, so that a session handler which calls back in counts as outermost
  // and gets its own output written. States passed through inside one call are not reported: a
  // Connect whose login fails at once goes from STATE_START to STATE_CLOSED, and STATE_OPENING is
  // never announced.
  --engine_entered_;
  if (outermost && session_handler_ && state_ != state_at_entry) {
    session_handler_->OnStateChange(state_);
  }
}

XmppEngine::XmppEngine() { RelayRegistrationOf(login_task_); }

XmppReturnStatus XmppEngine::SetOutputHandler(XmppOutputHandler* handler) {
  return SetBeforeConnect(output_handler_, handler);
}

XmppReturnStatus XmppEngine::SetSessionHandler(XmppSessionHandler* handler) {
  return SetBeforeConnect(session_handler_, handler);
}

XmppReturnStatus XmppEngine::SetSaslHandler(std::unique_ptr<SaslHandler> handler) {
  return SetBeforeConnect(sasl_handler_, std::move(handler));
}

XmppReturnStatus XmppEngine::SetUser(const records::Jid& jid) {
  return SetBeforeConnect(user_jid_, jid);
}

XmppReturnStatus XmppEngine::SetRequestedResource(std::string resource) {
  return SetBeforeConnect(requested_resource_, std::move(resource));
}

XmppReturnStatus XmppEngine::SetUseTls(bool use_tls) {
  return SetBeforeConnect(tls_needed_, use_tls);
}

XmppReturnStatus XmppEngine::SetTlsServer(std::string hostname, std::string domain) {
  // The first result can be ignored: both calls test the same state, so they succeed or fail
  // together.
  SetBeforeConnect(tls_server_hostname_, std::move(hostname));
  return SetBeforeConnect(tls_server_domain_, std::move(domain));
}

XmppReturnStatus XmppEngine::Connect() {
  // WhileNotClosed refuses only a closed engine; without this test a second Connect would begin
  // the login again on a running stream.
  if (state_ != STATE_START) return XMPP_RETURN_BADSTATE;
  return WhileNotClosed([&] {
    state_ = STATE_OPENING;
    login_task_.Begin();
  });
}

XmppReturnStatus XmppEngine::HandleInput(std::string_view bytes) {
  if (state_ != STATE_OPENING && state_ != STATE_OPEN) return XMPP_RETURN_BADSTATE;
  stanza_parser_.Parse(bytes);
  return XMPP_RETURN_OK;
}

// Answers OK even when the stream is already closed, and then leaves the first error in place. An
// error of 5 gives ERROR_SOCKET with subcode 5, while 0 gives ERROR_CONNECTION_CLOSED.
XmppReturnStatus XmppEngine::ConnectionClosed(int socket_error) {
  WhileNotClosed(
      [&] { SignalError(socket_error ? ERROR_SOCKET : ERROR_CONNECTION_CLOSED, socket_error); });
  return XMPP_RETURN_OK;
}

void XmppEngine::ConnectionClosedByPeer(int socket_error) {
  if (state_ == STATE_CLOSED) return;
  // The stanzas still to be routed may close the stream themselves, for instance with a stream
  // error. ConnectionClosed then changes nothing, and GetError keeps the more telling cause.
  stanza_parser_.WhenDrained([this, socket_error] { ConnectionClosed(socket_error); });
}

XmppReturnStatus XmppEngine::Disconnect() {
  WhileNotClosed([&] {
    if (state_ == STATE_OPEN) output_ += "</stream:stream>";
    // Set directly and not through SignalError, so error_code_ stays ERROR_NONE and HasError tells
    // a wanted close from a failure.
    state_ = STATE_CLOSED;
  });
  return XMPP_RETURN_OK;
}

XmppError XmppEngine::GetError(int* subcode) const {
  if (subcode) *subcode = subcode_;
  return error_code_;
}

// Duplicates are not looked for: a handler added twice is offered a stanza twice and must be
// removed twice. A level outside the array makes at() throw.
XmppReturnStatus XmppEngine::AddStanzaHandler(XmppStanzaHandler& handler, HandlerLevel level) {
  if (state_ == STATE_CLOSED) return XMPP_RETURN_BADSTATE;
  stanza_handlers_.at(level).push_back(&handler);
  return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngine::RemoveStanzaHandler(XmppStanzaHandler& handler) {
  for (auto& handlers : stanza_handlers_) {
    if (const auto found = std::ranges::find(handlers, &handler); found != handlers.end()) {
      handlers.erase(found);
      return XMPP_RETURN_OK;
    }
  }
  return XMPP_RETURN_BADARGUMENT;
}

XmppReturnStatus XmppEngine::SendStanza(const XmlElement& stanza) {
  return WhileNotClosed([&] {
    // Stanzas given before Connect are queued as well, since the login task is not done until it
    // has succeeded or failed.
    if (login_task_.IsDone()) {
      InternalSendStanza(stanza);
    } else {
      login_task_.OutgoingStanza(stanza);
    }
  });
}

XmppReturnStatus XmppEngine::SendRaw(std::string_view text) {
  if (!login_task_.IsDone()) return XMPP_RETURN_BADSTATE;
  return WhileNotClosed([&] { output_ += text; });
}

XmppReturnStatus XmppEngine::SendStanzaError(const XmlElement& answered, XmppStanzaError code,
                                             std::string_view text) {
  return SendStanza(MakeStanzaError(answered, code, text));
}

// The reply is recognised by the id together with the addressee, so both are kept as text.
// IqResponse is called for a matching reply alone; closing the stream does not call it.
XmppReturnStatus XmppEngine::SendIq(const XmlElement& iq, XmppIqHandler& handler,
                                    XmppIqCookie* cookie) {
  if (state_ == STATE_CLOSED) return XMPP_RETURN_BADSTATE;
  const std::string& type = iq.Attr(QN_TYPE);
  if (iq.Name() != QN_IQ || (type != STR_GET && type != STR_SET) || !iq.HasAttr(QN_ID)) {
    return XMPP_RETURN_BADARGUMENT;
  }
  // Cookie and entry are in place before the send, because writing output can call back into the
  // engine.
  if (cookie) *cookie = next_cookie_;
  iq_entries_.push_back({next_cookie_++, iq.Attr(QN_ID), iq.Attr(QN_TO), &handler});
  return SendStanza(iq);
}

// Leaves *handler untouched when the cookie is unknown, which includes a request already answered.
// A reply that comes after the removal is treated as an unmatched stanza.
XmppReturnStatus XmppEngine::RemoveIqHandler(XmppIqCookie cookie, XmppIqHandler** handler) {
  const auto entry = std::ranges::find(iq_entries_, cookie, &XmppIqEntry::cookie);
  if (entry == iq_entries_.end()) return XMPP_RETURN_BADARGUMENT;
  if (handler) *handler = entry->handler;
  iq_entries_.erase(entry);
  return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngine::SendStanzaLoginTask(const XmlElement& stanza) {
  return WhileNotClosed([&] { InternalSendStanza(stanza); });
}

std::string XmppEngine::ChooseBestSaslMechanism(const std::vector<std::string>& mechanisms,
                                                bool encrypted) {
  return sasl_handler_ ? sasl_handler_->ChooseBestSaslMecjanism(mechanisms, encrypted) : "";
}

void XmppEngine::StartTls(std::string_view domain) {
  if (!output_handler_) return;
  output_handler_->StartTls(tls_server_domain_.empty() ? domain : tls_server_domain_);
  // Set only after the output handler has been asked; without one, IsEncrypted stays false.
  encrypted_ = true;
}

void XmppEngine::StartStream(const XmlElement& header) {
  WhileNotClosed([&] { login_task_.IncomingStanza(header, /*is_start=*/true); });
}

void XmppEngine::Stanza(const XmlElement& stanza) {
  WhileNotClosed([&] { Route(stanza); });
}

void XmppEngine::EndStream() {
  // The server's end tag counts as an error unless this side has closed first, in which case
  // WhileNotClosed drops it.
  WhileNotClosed([&] { SignalError(ERROR_DOCUMENT_CLOSED); });
}

void XmppEngine::XmlError() {
  WhileNotClosed([&] { SignalError(ERROR_XML); });
}

// The request that waits for a reply too large fails at once, with the reason, and the server hears
// why a request of its own went unanswered; the connection goes on. The error is routed as any
// reply, so a listener whose push it was hears of it too, by the push's first child. During the
// login there is no request to fail: an answer that cannot be read ends the login, as a server
// that is down would.
bool XmppEngine::Refused(const XmlElement& opening, std::string_view reason) {
  WhileNotClosed([&] {
    base::LogWarning("Refused <{} type=\"{}\"> from {}: {}", opening.Name().LocalPart(),
                     opening.Attr(QN_TYPE), opening.Attr(QN_FROM), reason);
    if (!login_task_.IsDone()) return login_task_.IncomingRefused();
    if (opening.Name() != QN_IQ || !opening.HasAttr(QN_ID)) return;
    // Only a request is answered. Answering a reply with an error could set two sides answering
    // each other without end.
    if (!IsIqReply(opening)) SendStanzaError(opening, XSE_NOT_ACCEPTABLE, reason);
    XmlElement failure = MakeStanzaError(opening, XSE_NOT_ACCEPTABLE, reason);
    // The failure takes the addresses of the refused stanza, as though its sender had reported it.
    // HandleIqResponse needs this, since it compares "from" with the addressee of the request.
    failure.ClearAttr(QN_TO);
    for (const QName name : {QN_FROM, QN_TO}) {
      if (opening.HasAttr(name)) failure.SetAttr(name, opening.Attr(name));
    }
    Route(failure);
  });
  return true;
}

void XmppEngine::Route(const XmlElement& stanza) {
  // Tested before the login, so that a stream error during it is kept for GetStreamError and
  // reported as ERROR_STREAM, not as a bad header or a refused login.
  if (stanza.Name() == QN_STREAM_ERROR) {
    stream_error_ = stanza;
    SignalError(ERROR_STREAM);
  } else if (!login_task_.IsDone()) {
    login_task_.IncomingStanza(stanza, /*is_start=*/false);
  } else if (!HandleIqResponse(stanza)) {
    Offer(stanza, HL_PEEK);
  }

  // The order matters: a claim at one level keeps the stanza from the levels after it.
  if (Offer(stanza, HL_SINGLE) || Offer(stanza, HL_SENDER) || Offer(stanza, HL_TYPE)) return;
  // A "get" or "set" must be answered in XMPP, so one that nobody claims gets an error. Unclaimed
  // replies, messages and presence are dropped.
  if (stanza.Name() == QN_IQ && !IsIqReply(stanza)) {
    SendStanzaError(stanza, XSE_FEATURE_NOT_IMPLEMENTED, "");
  }
}

bool XmppEngine::HandleIqResponse(const XmlElement& stanza) {
  if (stanza.Name() != QN_IQ || !IsIqReply(stanza) || !stanza.HasAttr(QN_ID)) return false;
  const auto found = std::ranges::find_if(iq_entries_, [&](const XmppIqEntry& entry) {
    // The addresses are compared as whole strings: a request to "a@h/r" is not answered by a reply
    // from "a@h".
    return entry.id == stanza.Attr(QN_ID) && entry.to == stanza.Attr(QN_FROM);
  });
  if (found == iq_entries_.end()) return false;
  // Copied and erased before the call, because the handler may send or remove requests and so move
  // the vector's elements. A second reply with the same id no longer finds an entry.
  const XmppIqEntry entry = *found;
  iq_entries_.erase(found);
  entry.handler->IqResponse(entry.cookie, stanza);
  return true;
}

// True when a handler claimed the stanza, which none at HL_PEEK can.
bool XmppEngine::Offer(const XmlElement& stanza, HandlerLevel level) {
  // By index: a handler may add others, and remove itself.
  const auto& handlers = stanza_handlers_[level];
  for (std::size_t i = 0; i < handlers.size();) {
    XmppStanzaHandler* const handler = handlers[i];
    if (handler->HandleStanza(stanza) && level != HL_PEEK) return true;
    // Steps on only if the handler is still in its place. With A and B in the list, A removing
    // itself puts B at index 0, so i stays 0 and B is next. The old pointer is compared but not
    // followed, as its object may be gone. Handlers added at this level during the loop are
    // offered the stanza too.
    if (i < handlers.size() && handlers[i] == handler) ++i;
  }
  return false;
}

// Leaves the element open, since all later stanzas are its children; Disconnect writes the end
// tag. A host name from SetTlsServer takes the place of `to`.
void XmppEngine::InternalSendStart(std::string_view to) {
  using XmlPrinter::PrintAttr;
  output_ += "<stream:stream";
  PrintAttr(output_, "to", tls_server_hostname_.empty() ? to : tls_server_hostname_);
  PrintAttr(output_, "xml:lang", lang_.empty() ? "*" : lang_);
  PrintAttr(output_, "version", "1.0");
  PrintAttr(output_, "oversion", "2.0");
  PrintAttr(output_, "xmlns:stream", ns_stream);
  PrintAttr(output_, "xmlns", ns_client);
  output_ += ">\r\n";
}

// Appends to output_ and writes nothing itself, so it too relies on an enclosing WhileNotClosed.
void XmppEngine::InternalSendStanza(const XmlElement& stanza) {
  stanza.Print(output_, XMPP_CLIENT_NAMESPACES);
}

std::unique_ptr<SaslMechanism> XmppEngine::GetSaslMechanism(std::string_view name) {
  return sasl_handler_ ? sasl_handler_->CreateSaslMechanism(name) : nullptr;
}

void XmppEngine::SignalBound(const records::Jid& jid) {
  // A stream that has closed meanwhile must not be opened again.
  if (state_ != STATE_OPENING) return;
  bound_jid_ = jid;
  state_ = STATE_OPEN;
}

void XmppEngine::SignalError(XmppError error, int subcode) {
  // The first error wins; later ones are mostly consequences of it.
  if (state_ == STATE_CLOSED) return;
  error_code_ = error;
  subcode_ = subcode;
  state_ = STATE_CLOSED;
}

}  // namespace xmpp
