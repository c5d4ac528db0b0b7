/*
 * Carries out the login as a state machine over stage_. The client's first Write sends the
 * standard header; from then on the server's bytes drive it: OnInnerRead feeds the parser, which
 * calls Stanza, which checks the stage, writes the next step and moves on. When the stage reaches
 * kOpen, a greeting is put in for_client_, and Read empties that before it turns to the inner
 * socket.
 */
#include "support/prosody/login_shim.h"

#include <array>
#include <stdexcept>

#include "xmpp/xml/base64.h"
#include "xmpp/xml/xmpp_constants.h"

namespace support {
namespace {

// The element is left open, as an XMPP stream lasts as long as its connection. It is sent again
// after the SASL success, which calls for a new stream.
std::string StreamHeader(std::string_view domain) {
  return "<stream:stream to='" + std::string(domain) +
         "' version='1.0' xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";
}

}  // namespace

LoginShim::LoginShim(std::unique_ptr<xmpp::XmppAsyncSocket> inner, std::string user,
                     std::string domain, std::string password, std::string resource)
    : inner_(std::move(inner)),
      user_(std::move(user)),
      domain_(std::move(domain)),
      password_(std::move(password)),
      resource_(std::move(resource)) {
  subscriptions_ += inner_->Connected.Subscribe([this] { Connected.Raise(); });
  subscriptions_ += inner_->Closed.Subscribe([this] { Closed.Raise(); });
  subscriptions_ += inner_->EventRead.Subscribe(this, &LoginShim::OnInnerRead);
}

bool LoginShim::Read(std::span<char> buffer, std::size_t& length_read) {
  // Buffered bytes go first, to keep the greeting ahead of later traffic. With 250 bytes waiting
  // and a buffer of 100, three calls give 100, 100 and 50, and the fourth reads the inner socket.
  if (!for_client_.empty()) {
    length_read = std::min(buffer.size(), for_client_.size());
    for_client_.copy(buffer.data(), length_read);
    for_client_.erase(0, length_read);
    return true;
  }
  return stage_ == Stage::kOpen && inner_->Read(buffer, length_read);
}

bool LoginShim::Write(std::string_view bytes) {
  if (stage_ == Stage::kOpen) return inner_->Write(bytes);
  // The client's own header and login element, which a standard server would refuse.
  if (stage_ != Stage::kWaiting) return true;
  inner_->Write(StreamHeader(domain_));
  stage_ = Stage::kHeaderSent;
  if (features_heard_) SendAuth();
  return true;
}

void LoginShim::SendAuth() {
  heard_.clear();
  // PLAIN wants an empty authorization name, the user and the password, parted by NUL. The NULs
  // are chars because a string literal would end at one; "ann" with "pw" gives 7 bytes.
  const std::string plain = '\0' + user_ + '\0' + password_;
  inner_->Write("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" +
                xmpp::Base64::encodeToString(plain) + "</auth>");
  stage_ = Stage::kAuthSent;
}

void LoginShim::OnInnerRead() {
  if (stage_ == Stage::kOpen) return EventRead.Raise();
  std::array<char, 4096> buffer;
  std::size_t length = 0;
  // The stage is checked before each read, so what is still in the inner socket after the binding
  // stays there for the client.
  while (stage_ != Stage::kOpen && inner_->Read(buffer, length) && length > 0) {
    const std::string_view bytes(buffer.data(), length);
    heard_ += bytes;
    parser_.Parse(bytes);
    // The handlers run inside Parse and only note a fault or ask for a reset; both are acted on
    // here, once Parse has returned.
    if (!fault_.empty()) throw std::runtime_error(fault_ + heard_);
    if (std::exchange(restart_, false)) parser_.Reset();
  }
  if (stage_ != Stage::kOpen) return;
  // What came behind the binding's answer is the client's.
  for_client_ =
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='1' version='1.0'><success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><jid>" +
      jid_ + "</jid></success>";
  // heard_ was cleared before the bind request went out, so the first closing iq tag is taken as
  // the end of its answer. The 5 skips that tag.
  const std::size_t answer_end = heard_.find("</iq>");
  if (answer_end != std::string::npos) for_client_ += heard_.substr(answer_end + 5);
  heard_.clear();
  // The inner socket raises no event for the greeting, so the client is told of it here.
  EventRead.Raise();
}

// A refusal counts at any stage. The other stanzas matter only at the stage that expects them and
// are ignored elsewhere.
void LoginShim::Stanza(const xmpp::XmlElement& stanza) {
  using xmpp::QN_BIND_BIND, xmpp::QN_STREAM_FEATURES;
  if (stanza.Name() == xmpp::QN_SASL_FAILURE) {
    fault_ = "Refused: ";
  } else if (stanza.Name() == QN_STREAM_FEATURES && stage_ == Stage::kWaiting) {
    features_heard_ = true;
  } else if (stanza.Name() == QN_STREAM_FEATURES && stage_ == Stage::kHeaderSent) {
    SendAuth();
  } else if (stanza.Name() == xmpp::QN_SASL_SUCCESS && stage_ == Stage::kAuthSent) {
    heard_.clear();
    restart_ = true;
    inner_->Write(StreamHeader(domain_));
    stage_ = Stage::kRestarted;
  } else if (stanza.Name() == QN_STREAM_FEATURES && stage_ == Stage::kRestarted &&
             stanza.FirstNamed(QN_BIND_BIND)) {
    heard_.clear();
    inner_->Write(
        "<iq type='set' id='bind1'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><resource>" +
        resource_ + "</resource></bind></iq>");
    stage_ = Stage::kBindSent;
  } else if (stanza.Name() == xmpp::QN_IQ && stage_ == Stage::kBindSent &&
             stanza.Attr(xmpp::QN_ID) == "bind1") {
    const xmpp::XmlElement* const bind = stanza.FirstNamed(QN_BIND_BIND);
    const xmpp::XmlElement* const jid = bind ? bind->FirstNamed(xmpp::QN_BIND_JID) : nullptr;
    // An error reply carries the same id but no address, and ends here.
    if (!jid) {
      fault_ = "Not bound: ";
      return;
    }
    jid_ = jid->BodyText();
    stage_ = Stage::kOpen;
  }
}

}  // namespace support
