// Logs one stream in. The header and the credentials go out together; the server answers with its
// own header and one element, which is <success> or a refusal. There is no TLS, feature list,
// binding or session request.
#pragma once

#include <optional>
#include <vector>

#include "xmpp/protocol/registration_events.h"
#include "xmpp/protocol/xmpp_types.h"
#include "xmpp/xml/xml_element.h"

namespace xmpp {

class XmppEngine;

class XmppLoginTask final : public RegistrationEvents {
 public:
  explicit XmppLoginTask(XmppEngine& engine) : engine_(engine) {}

  // Writes the stream header and the login element.
  void Begin();
  void IncomingStanza(const XmlElement& element, bool is_start);
  // An answer dropped unread for its size: whatever it said, the login cannot go on from it.
  void IncomingRefused() { Failure(XmppError::ERROR_XML); }
  // Keeps a copy, to be written if the login succeeds.
  void OutgoingStanza(const XmlElement& stanza) { queued_stanzas_.push_back(stanza); }
  // A login has never more than one request under way.
  static std::string NextId() { return "0"; }
  bool IsDone() const { return state_ == LOGINSTATE_DONE; }

  // Keeps the element when it is a feature list, for GetFeature.
  bool HandleFeatures(const XmlElement& element);
  const XmlElement* GetFeature(QName name) const;

 private:
  enum LoginTaskState {
    LOGINSTATE_INIT,
    LOGINSTATE_AUTH_SENT,     // Waiting for the server's header.
    LOGINSTATE_AUTH_SUCCESS,  // Waiting for its verdict.
    LOGINSTATE_DONE,
  };

  void HandleStartStream(const XmlElement& element, bool is_start);
  void HandleVerdict(const XmlElement& element);
  void Failure(XmppError error);

  XmppEngine& engine_;
  LoginTaskState state_ = LOGINSTATE_INIT;
  std::optional<XmlElement> features_;
  std::vector<XmlElement> queued_stanzas_;
};

}  // namespace xmpp
