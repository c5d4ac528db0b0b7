/*
 * Sorts incoming presences by kind and raises an event for those that carry news. HandleStanza
 * only queues a presence; ProcessStart later takes it from the queue and passes it to Read. Read
 * tests for group chat content first, then looks at the type, and fills a fresh Status that no
 * other stanza shares. Kinds that no branch knows are dropped without an event.
 */
#include "xmpp/messenger/presence_push_task.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/unicode.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using records::Status;

constexpr std::size_t kMostStatusCharacters = 300;
constexpr std::string_view kVoice = "voice-v1";
constexpr std::string_view kVideo = "video-v1";
constexpr std::string_view kFileShare = "share-v1";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// In XMPP an available presence without a show element means plainly online, so that is the
// fallback, for an unknown text too.
Status::Show ShowOf(const XmlElement* show) {
  const std::string text = show ? show->BodyText() : "";
  if (text == STR_SHOW_AWAY) return Status::Show::SHOW_AWAY;
  if (text == STR_SHOW_XA) return Status::Show::SHOW_XA;
  if (text == STR_SHOW_DND) return Status::Show::SHOW_DND;
  if (text == STR_SHOW_CHAT) return Status::Show::SHOW_CHAT;
  return Status::Show::SHOW_ONLINE;
}

}  // namespace

bool PresencePushTask::HandleStanza(const XmlElement& stanza) {
  // Returning false leaves a stanza of another kind unclaimed by this task.
  if (stanza.Name() != QN_PRESENCE) return false;
  QueueStanza(stanza);
  return true;
}

// The characters on both sides of the match must be blanks or the ends of the list. In "share-v1
// voice-v1" the token "voice-v1" is found at 9 and ends at 17, the list's size, so it counts; in
// "voice-v10" the '0' after it rules it out.
bool PresencePushTask::ListContainsToken(std::string_view list, std::string_view token) {
  // An empty token would be found at position 0 of any list, so it is refused first.
  if (token.empty()) return false;
  const std::size_t at = list.find(token);
  if (at == std::string_view::npos) return false;
  const std::size_t end = at + token.size();
  return (at == 0 || IsSpace(list[at - 1])) && (end == list.size() || IsSpace(list[end]));
}

PresencePushTask::TaskState PresencePushTask::ProcessStart() {
  const std::optional<XmlElement> stanza = NextStanza();
  if (!stanza) return STATE_BLOCKED;
  Read(*stanza);
  // Each pass reads one stanza and asks to be run again; the task blocks only when the queue is
  // empty.
  return STATE_START;
}

void PresencePushTask::Read(const XmlElement& stanza) {
  Status status;
  status.jid = records::Jid(stanza.Attr(QN_FROM));
  const std::string& type = stanza.Attr(QN_TYPE);
  // This must precede the type tests: someone leaving a room also sends "unavailable", and would
  // otherwise be reported through StatusUpdate as a contact going offline.
  if (const XmlElement* user = stanza.FirstNamed(QN_MUC_USER)) {
    return ReadGroupChat(stanza, *user, std::move(status));
  }
  if (stanza.FirstNamed(QN_MUC_X)) {
    const XmlElement* error = stanza.FirstNamed(QN_ERROR);
    // Of the presences with this element, only an error that has its error child is reported; the
    // others end here.
    if (type != STR_ERROR || !error) return;
    MucError.Raise(records::MucErrorEventArgs{*status.jid, error->TextNamed(QN_STANZA_TEXT),
                                              error->Attr(QN_CODE)});
    return;
  }
  if (type == STR_UNAVAILABLE) {
    status.Available = false;
    return StatusUpdate.Raise(status);
  }
  if (type == STR_SUBSCRIBE) return ReadSubscribe(stanza);
  // An available presence has no type attribute at all. Whatever still has one here, such as
  // "subscribed" or "probe", says nothing about availability.
  if (stanza.HasAttr(QN_TYPE)) return;
  status.Available = true;
  ReadAvailable(stanza, status);
  StatusUpdate.Raise(status);
}

void PresencePushTask::ReadGroupChat(const XmlElement& stanza, const XmlElement& user,
                                     Status status) {
  const bool gone = stanza.Attr(QN_TYPE) == STR_UNAVAILABLE;
  status.Available = !gone;
  status.show = gone ? Status::Show::SHOW_OFFLINE : Status::Show::SHOW_ONLINE;
  if (const XmlElement* item = user.FirstNamed(QN_MUC_USER_ITEM))
    status.nick = base::ReceivedName(item->Attr(QN_NICK));
  // Exactly one of the two events is raised: a status code sends the Status out with the code, and
  // MucStatusUpdate stays silent.
  if (const XmlElement* code = user.FirstNamed(QN_MUC_USER_STATUS)) {
    MucAuthenticationRequest.Raise({status, code->Attr(QN_CODE)});
  } else {
    MucStatusUpdate.Raise(status);
  }
}

void PresencePushTask::ReadSubscribe(const XmlElement& stanza) {
  const records::Jid sender(stanza.Attr(QN_FROM));
  const XmlElement* sync = stanza.FirstNamed(QN_ROSTERSUBSYNC);
  const std::string subscription = sync ? sync->Attr(QN_SUBSCRIPTION) : "";
  if (subscription != STR_BOTH && subscription != STR_TO) {
    return SubscriptionReceived.Raise(sender);
  }
  // Without a sync element the subscription is empty and the branch above has returned, so sync is
  // not null here. An already subscribed sender without an item raises nothing.
  if (sync->FirstNamed(QN_ROSTERSUBSYNC_ITEM)) SubscriptionReceivedAuto.Raise(sender);
}

void PresencePushTask::ReadAvailable(const XmlElement& stanza, Status& status) {
  if (const XmlElement* text = stanza.FirstNamed(QN_STATUS)) {
    status.status = base::FirstCharacters(text->BodyText(), kMostStatusCharacters);
  }
  if (const XmlElement* priority = stanza.FirstNamed(QN_PRIORITY)) {
    // A priority that is no number counts as 0.
    status.Priority = base::ParseInt(priority->BodyText()).value_or(0);
  }
  status.show = ShowOf(stanza.FirstNamed(QN_SHOW));
  // Without this element know_capabilities and the flags keep their defaults, so a reader can tell
  // "unknown" from "not able".
  if (const XmlElement* caps = stanza.FirstNamed(QN_CAPS_C)) {
    status.know_capabilities = true;
    status.is_chat_service_client = caps->Attr(QN_NODE) == CHAT_SERVICE_CLIENT_NODE;
    status.Version = caps->Attr(QN_VER);
    const std::string& ext = caps->Attr(QN_EXT);
    status.phone_capability = ListContainsToken(ext, kVoice);
    status.fileshare_capability = ListContainsToken(ext, kFileShare);
    status.video_capability = ListContainsToken(ext, kVideo);
  }
  if (const XmlElement* delay = stanza.FirstNamed(kQnDelayX)) {
    status.sent_time = delay->Attr(kQnStamp);
  }
  if (const XmlElement* avatar = stanza.FirstNamed(kQnVCardX)) {
    if (const XmlElement* nick = avatar->FirstNamed(kQnVCardNickName))
      status.nick = base::ReceivedName(nick->BodyText());
    if (const XmlElement* photo = avatar->FirstNamed(kQnVCardPhoto)) {
      status.photo_hash = photo->BodyText();
    }
  }
}

}  // namespace xmpp
