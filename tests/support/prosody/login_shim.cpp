#include "support/prosody/login_shim.h"

#include <array>
#include <stdexcept>

#include "xmpp/xml/base64.h"

namespace support {
namespace {

std::string StreamHeader(std::string_view domain) {
  return "<stream:stream to='" + std::string(domain) +
         "' version='1.0' xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";
}

// The text between the first <name> and its end tag.
std::string Inner(std::string_view text, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">";
  const std::size_t start = text.find(open);
  const std::size_t end = text.find("</" + std::string(name) + ">", start);
  if (start == std::string_view::npos || end == std::string_view::npos) return "";
  return std::string(text.substr(start + open.size(), end - start - open.size()));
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
  const std::string plain = '\0' + user_ + '\0' + password_;
  inner_->Write("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" +
                xmpp::Base64::encodeToString(plain) + "</auth>");
  stage_ = Stage::kAuthSent;
  return true;
}

void LoginShim::OnInnerRead() {
  if (stage_ == Stage::kOpen) return EventRead.Raise();
  std::array<char, 4096> buffer;
  std::size_t length = 0;
  while (inner_->Read(buffer, length) && length > 0) heard_.append(buffer.data(), length);
  Advance();
}

void LoginShim::Advance() {
  if (stage_ == Stage::kAuthSent && heard_.find("<success") != std::string::npos) {
    heard_.clear();
    inner_->Write(StreamHeader(domain_));
    stage_ = Stage::kRestarted;
  }
  if (stage_ == Stage::kRestarted &&
      heard_.find("urn:ietf:params:xml:ns:xmpp-bind") != std::string::npos) {
    heard_.clear();
    inner_->Write(
        "<iq type='set' id='bind1'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><resource>" +
        resource_ + "</resource></bind></iq>");
    stage_ = Stage::kBindSent;
  }
  if (stage_ == Stage::kBindSent && heard_.find("</jid>") != std::string::npos) {
    const std::string jid = Inner(heard_, "jid");
    heard_.erase(0, heard_.find("</iq>") + 5);
    for_client_ =
        "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
        "id='1' version='1.0'><success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><jid>" +
        jid + "</jid></success>" + heard_;
    heard_.clear();
    stage_ = Stage::kOpen;
    EventRead.Raise();
  }
  if (heard_.find("<failure") != std::string::npos) throw std::runtime_error("Refused: " + heard_);
}

}  // namespace support
