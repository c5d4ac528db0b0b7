/*
 * Walks one login through its states: Begin sends header and credentials without waiting, then the
 * first element to arrive must be the server's header and the next its verdict. Success and
 * failure both end in LOGINSTATE_DONE, which lets the engine send directly; success first writes
 * the queue, failure drops it.
 */
#include "xmpp/protocol/xmpp_login_task.h"

#include "xmpp/protocol/sasl_mechanisms.h"
#include "xmpp/protocol/xmpp_engine.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {

void XmppLoginTask::Begin() {
  engine_.InternalSendStart(engine_.GetUser().Domain());
  const auto mechanism = engine_.GetSaslMechanism(SaslPlainMechanism::kName);
  const auto login = mechanism ? mechanism->StartSaslAuth() : std::nullopt;
  // Reached without a SASL handler, without the mechanism, or when it yields no element. The
  // header already printed is still written as the stream closes.
  if (!login) return Failure(XmppError::ERROR_AUTH);
  engine_.InternalSendStanza(*login);
  state_ = LOGINSTATE_AUTH_SENT;
}

void XmppLoginTask::IncomingStanza(const XmlElement& element, bool is_start) {
  // Before Begin and after the end, elements are ignored.
  if (state_ == LOGINSTATE_AUTH_SENT) {
    HandleStartStream(element, is_start);
  } else if (state_ == LOGINSTATE_AUTH_SUCCESS) {
    HandleVerdict(element);
  }
}

bool XmppLoginTask::HandleFeatures(const XmlElement& element) {
  if (element.Name() != QN_STREAM_FEATURES) return false;
  features_ = element;
  return true;
}

const XmlElement* XmppLoginTask::GetFeature(QName name) const {
  return features_ ? features_->FirstNamed(name) : nullptr;
}

void XmppLoginTask::HandleStartStream(const XmlElement& element, bool is_start) {
  if (is_start && element.Name() == QN_STREAM_STREAM && element.Attr(QN_VERSION) == "1.0" &&
      element.HasAttr(QN_ID)) {
    state_ = LOGINSTATE_AUTH_SUCCESS;
  } else {
    Failure(XmppError::ERROR_VERSION);
  }
}

void XmppLoginTask::HandleVerdict(const XmlElement& element) {
  if (element.Name() != QN_SASL_SUCCESS) {
    return Failure(element.FirstNamed(QN_MISSING_USERNAME) ? XmppError::ERROR_MISSING_USERNAME
                                                           : XmppError::ERROR_UNAUTHORIZED);
  }
  engine_.SignalBound(records::Jid(element.TextNamed(QN_SASL_JID)));
  // Queued stanzas keep their order and precede whatever is sent directly afterwards.
  for (const XmlElement& stanza : queued_stanzas_) engine_.InternalSendStanza(stanza);
  queued_stanzas_.clear();
  state_ = LOGINSTATE_DONE;
}

void XmppLoginTask::Failure(XmppError error) {
  state_ = LOGINSTATE_DONE;
  queued_stanzas_.clear();
  engine_.SignalError(error);
}

}  // namespace xmpp
