#include "xmpp/protocol/xmpp_client.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "base/text.h"
#include "xmpp/protocol/sasl_mechanisms.h"
#include "xmpp/protocol/xmpp_async_socket.h"
#include "xmpp/protocol/xmpp_engine.h"

namespace xmpp {
namespace {

constexpr std::size_t kReadSize = 4096;
// Past this, reading waits for the parser to catch up, so that a peer that sends faster than it is
// read waits for us, and does not fill the memory.
constexpr std::size_t kMostUnparsed = 1024 * 1024;

// Whether `name` is `domain` or a sub-domain of it.
bool LiesIn(std::string_view name, std::string_view domain) {
  const std::string suffix = '.' + base::ToLower(domain);
  return !domain.empty() && ('.' + base::ToLower(name)).ends_with(suffix);
}

}  // namespace

// The client as its engine sees it.
class XmppClient::EngineLink final : public XmppSessionHandler, public XmppOutputHandler {
 public:
  explicit EngineLink(XmppClient& client) : client_(client) {}

  void OnStateChange(XmppState state) override { client_.OnStateChange(state); }
  void WriteOutput(std::string_view bytes) override {
    client_.LogOutput.Raise(bytes);
    client_.socket_->Write(bytes);
  }
  void StartTls(std::string_view domain) override { client_.socket_->StartTls(domain); }
  void CloseConnection() override { client_.socket_->Close(); }

 private:
  XmppClient& client_;
};

XmppClient::XmppClient(Task& parent) : Task(parent), link_(std::make_unique<EngineLink>(*this)) {}

XmppClient::~XmppClient() = default;

XmppReturnStatus XmppClient::Connect(const XmppClientSettings& settings, std::string_view lang,
                                     std::unique_ptr<XmppAsyncSocket> socket,
                                     std::unique_ptr<PreXmppAuth> pre_auth, bool /*in_reg*/) {
  if (!socket) return XMPP_RETURN_BADARGUMENT;
  if (socket_) return XMPP_RETURN_BADSTATE;
  settings_ = settings;
  socket_ = std::move(socket);
  pre_auth_ = std::move(pre_auth);

  engine_ = std::make_unique<XmppEngine>();
  engine_->SetSessionHandler(link_.get());
  engine_->SetOutputHandler(link_.get());
  engine_->SetUser(records::Jid(settings.User, settings.Host, ""));
  engine_->SetRequestedResource(settings.Resource);
  engine_->SetLanguage(lang);
  engine_->SetUseTls(settings.UseTLS);
  engine_->SetTlsServer(settings.Host, settings.Server ? settings.Server->ToString() : "");
  RelayRegistrationOf(*engine_);

  subscriptions_ += socket_->Connected.Subscribe(engine_.get(), &XmppEngine::Connect);
  subscriptions_ += socket_->EventRead.Subscribe(this, &XmppClient::OnSocketRead);
  subscriptions_ += socket_->Closed.Subscribe(this, &XmppClient::OnSocketClosed);

  OnStateChange(XmppState::STATE_START);
  return XMPP_RETURN_OK;
}

XmppReturnStatus XmppClient::Disconnect() {
  if (!socket_) return XMPP_RETURN_BADSTATE;
  disconnecting_ = true;
  socket_->Destructor();
  return engine_->Disconnect();
}

XmppEngine& XmppClient::Engine() const {
  if (!engine_) throw std::logic_error("The XMPP client is used before Connect");
  return *engine_;
}

XmppReturnStatus XmppClient::SendStanza(const XmlElement& stanza) {
  return Engine().SendStanza(stanza);
}

XmppReturnStatus XmppClient::SendStanzaError(const XmlElement& answered, XmppStanzaError code,
                                             std::string_view text) {
  return Engine().SendStanzaError(answered, code, text);
}

XmppReturnStatus XmppClient::SendRaw(std::string_view text) { return Engine().SendRaw(text); }

const records::Jid& XmppClient::jid() const { return Engine().FullJid(); }

std::string XmppClient::NextId() { return Engine().NextId(); }

void XmppClient::AddXmppTask(XmppStanzaHandler& task, HandlerLevel level) {
  Engine().AddStanzaHandler(task, level);
}

void XmppClient::RemoveXmppTask(XmppStanzaHandler& task) { Engine().RemoveStanzaHandler(task); }

XmppState XmppClient::GetState() const {
  return engine_ ? engine_->GetState() : XmppState::STATE_NONE;
}

XmppError XmppClient::GetError(int* subcode) const {
  if (engine_ && pre_engine_error_ == XmppError::ERROR_NONE) return engine_->GetError(subcode);
  if (subcode) *subcode = pre_engine_subcode_;
  return pre_engine_error_;
}

const XmlElement* XmppClient::GetStreamError() const {
  return engine_ ? engine_->GetStreamError() : nullptr;
}

bool XmppClient::IsTrusted(const records::Jid& sender) const {
  if (!sender.IsValid()) return false;
  if (sender.BareEquals(settings_.GameService) || sender.BareEquals(jid()) ||
      sender.BareEquals(Engine().GetUser())) {
    return true;
  }
  return sender.Node().empty() &&
         (LiesIn(sender.Domain(), settings_.Host) || LiesIn(sender.Domain(), settings_.Domain));
}

bool XmppClient::IsTable(const records::Jid& sender) const {
  return settings_.TableService.IsValid() && sender.Domain() == settings_.TableService.Domain();
}

Task* XmppClient::GetParent(int code) {
  return code == XMPP_CLIENT_TASK_CODE ? this : Task::GetParent(code);
}

void XmppClient::FogetPassword(std::string& password) {
  password.assign(base::CharacterCount(password), 'x');
}

Task::TaskState XmppClient::Process(TaskState state) {
  if (state == STATE_PRE_XMPP_LOGIN) return ProcessCookieLogin();
  if (state == STATE_START_XMPP_LOGIN) return ProcessStartXmppLogin();
  return Task::Process(state);
}

Task::TaskState XmppClient::ProcessStart() {
  if (!engine_) return FailBeforeLogin(XmppError::ERROR_NONE, 0);
  const std::string password = std::exchange(settings_.Pass, {});
  if (pre_auth_) {
    subscriptions_ += pre_auth_->AuthDone.Subscribe(this, &Task::Wake);
    pre_auth_->StartPreXmppAuth(engine_->GetUser(), settings_.Server.value_or(TalkSocketAddress()),
                                password, settings_.AuthCookie);
    return STATE_PRE_XMPP_LOGIN;
  }
  const SaslCredentials credentials{.user = engine_->GetUser(),
                                    .password = password,
                                    .resource = engine_->GetRequestedResource(),
                                    .platform = settings_.Platform,
                                    .version = settings_.Version,
                                    .device_id = settings_.DeviceId};
  engine_->SetSaslHandler(std::make_unique<PlainSasHandler>(credentials, settings_.AllowPlain));
  return STATE_START_XMPP_LOGIN;
}

Task::TaskState XmppClient::ProcessCookieLogin() {
  if (signal_closed_) return STATE_DONE;
  if (!pre_auth_->IsAuthDone()) return STATE_BLOCKED;
  if (pre_auth_->IsAuthorized()) {
    settings_.AuthCookie = pre_auth_->GetAuthCookie();
    engine_->SetSaslHandler(std::move(pre_auth_));
    return STATE_START_XMPP_LOGIN;
  }
  const std::unique_ptr<PreXmppAuth> refused = std::move(pre_auth_);
  if (refused->HadError()) return FailBeforeLogin(XmppError::ERROR_AUTH, refused->GetError());
  captcha_challenge_ = refused->GetCaptchaChallenge();
  return FailBeforeLogin(XmppError::ERROR_UNAUTHORIZED, 0);
}

Task::TaskState XmppClient::ProcessStartXmppLogin() {
  // A logout may have overtaken the login.
  if (signal_closed_) return STATE_DONE;
  std::optional<TalkSocketAddress>& server = settings_.Server;
  if (server && server->IsUnresolved()) server->Resolve();
  if (server && socket_->Connect(*server)) return STATE_RESPONSE;
  return FailBeforeLogin(XmppError::ERROR_NONE, 0);
}

Task::TaskState XmppClient::ProcessResponse() {
  return delivering_signal_ || !signal_closed_ ? STATE_BLOCKED : STATE_DONE;
}

void XmppClient::Destructor() {
  Task::Destructor();
  Disconnect();
}

Task::TaskState XmppClient::FailBeforeLogin(XmppError error, int subcode) {
  pre_engine_error_ = error;
  pre_engine_subcode_ = subcode;
  EnsureClosed();
  return STATE_ERROR;
}

void XmppClient::OnStateChange(XmppState state) {
  if (state == XmppState::STATE_CLOSED) {
    EnsureClosed();
  } else {
    StateChange.Raise(state);
  }
  Wake();
}

void XmppClient::EnsureClosed() {
  if (std::exchange(signal_closed_, true)) return;
  delivering_signal_ = true;
  StateChange.Raise(XmppState::STATE_CLOSED);
  delivering_signal_ = false;
}

void XmppClient::OnSocketRead() {
  if (input_paused_) return;
  std::array<char, kReadSize> buffer;
  std::size_t length = 0;
  while (socket_->Read(buffer, length) && length > 0) {
    const std::string_view bytes(buffer.data(), length);
    LogInput.Raise(bytes);
    engine_->HandleInput(bytes);
    unparsed_ += length;
    if (unparsed_ >= kMostUnparsed) return PauseInput();
  }
}

// What the socket holds meanwhile waits there, and so does its close: the peer's last words come
// before it.
void XmppClient::PauseInput() {
  input_paused_ = true;
  engine_->WhenInputParsed([this] {
    input_paused_ = false;
    unparsed_ = 0;
    OnSocketRead();
    if (!input_paused_ && std::exchange(closed_while_paused_, false)) OnSocketClosed();
  });
}

void XmppClient::OnSocketClosed() {
  if (input_paused_ && !disconnecting_) {
    closed_while_paused_ = true;
    return;
  }
  if (disconnecting_) {
    engine_->ConnectionClosed(socket_->GetError());
  } else {
    engine_->ConnectionClosedByPeer(socket_->GetError());
  }
}

}  // namespace xmpp
