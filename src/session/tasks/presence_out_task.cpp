/*
 * Builds presence stanzas and hands each to Hold, which keeps it until the task starts and refuses
 * it afterwards. Status broadcasts and directed presence share TranslateStatus; probes,
 * subscriptions and room traffic begin with PresenceTo. A second Send form called before the start
 * replaces the stanza of the first.
 */
#include "session/tasks/presence_out_task.h"

#include <string>
#include <utility>

#include "xmpp/xml/xmpp_constants.h"

namespace session {
namespace {

using records::Jid;
using records::Status;
using xmpp::XmlElement;
using xmpp::XmppReturnStatus;

// Empty for the two kinds that need no element.
std::string_view ShowText(Status::Show show) {
  using enum Status::Show;
  switch (show) {
    case SHOW_OFFLINE:
    case SHOW_ONLINE:
      return {};
    case SHOW_XA:
      return xmpp::STR_SHOW_XA;
    case SHOW_DND:
      return xmpp::STR_SHOW_DND;
    case SHOW_CHAT:
      return xmpp::STR_SHOW_CHAT;
    // Any kind not listed above, even one added later, is sent as away.
    default:
      return xmpp::STR_SHOW_AWAY;
  }
}

XmlElement PresenceTo(const Jid& to, std::string_view type = {}) {
  XmlElement presence(xmpp::QN_PRESENCE);
  presence.AddAttr(xmpp::QN_TO, to.Str());
  // A presence without a type means available, which is what the two room joins rely on.
  if (!type.empty()) presence.AddAttr(xmpp::QN_TYPE, type);
  return presence;
}

}  // namespace

XmlElement PresenceOutTask::TranslateStatus(const Status& status) {
  XmlElement presence(xmpp::QN_PRESENCE);
  // An unavailable presence carries the type alone: show, status text and priority are left out.
  if (!status.Available) {
    presence.AddAttr(xmpp::QN_TYPE, xmpp::STR_UNAVAILABLE);
    return presence;
  }
  if (const std::string_view show = ShowText(status.show); !show.empty()) {
    presence.AddElement(XmlElement(xmpp::QN_SHOW)).AddText(show);
  }
  // Written even when the text is empty, unlike the show element.
  presence.AddElement(XmlElement(xmpp::QN_STATUS)).AddText(status.status);
  presence.AddElement(XmlElement(xmpp::QN_PRIORITY)).AddText(std::to_string(status.Priority));
  if (status.know_capabilities && status.is_chat_service_client) {
    XmlElement& capabilities = presence.AddChild(xmpp::QN_CAPS_C);
    capabilities.AddAttr(xmpp::QN_NODE, xmpp::CHAT_SERVICE_CLIENT_NODE);
    capabilities.AddAttr(xmpp::QN_VER, status.Version);
  }
  presence.AddChild(xmpp::kQnDelayX);
  return presence;
}

XmppReturnStatus PresenceOutTask::Send(const Status& status) {
  return SendHash(xmpp::JID_EMPTY, status.photo_hash, status);
}

// The address is ignored: no "to" is set, so the server broadcasts the presence to subscribers.
// The photo element is added for an unavailable status too.
XmppReturnStatus PresenceOutTask::SendHash(const Jid&, std::string_view hash,
                                           const Status& status) {
  XmlElement presence = TranslateStatus(status);
  presence.AddChild(xmpp::kQnVCardX).AddChild(xmpp::kQnVCardPhoto, hash);
  return Hold(std::move(presence));
}

// Unlike the broadcast, this adds no photo hash.
XmppReturnStatus PresenceOutTask::SendDirected(const Jid& to, const Status& status) {
  XmlElement presence = TranslateStatus(status);
  presence.AddAttr(xmpp::QN_TO, to.Str());
  return Hold(std::move(presence));
}

XmppReturnStatus PresenceOutTask::SendProbe(const Jid& to) { return Hold(PresenceTo(to, "probe")); }

XmppReturnStatus PresenceOutTask::SendSubscribe(const Jid& to, bool add) {
  return Hold(PresenceTo(to, add ? xmpp::STR_SUBSCRIBE : xmpp::STR_UNSUBSCRIBE));
}

XmppReturnStatus PresenceOutTask::SendSubscribed(const Jid& to, bool add) {
  // The resource is cut off, since a subscription belongs to the account and not to one of its
  // connections.
  return Hold(PresenceTo(to.BareJid(), add ? xmpp::STR_SUBSCRIBED : xmpp::STR_UNSUBSCRIBED));
}

XmppReturnStatus PresenceOutTask::SendJoinRoom(const Jid& room) {
  XmlElement presence = PresenceTo(room);
  presence.AddChild(xmpp::QN_MUC_X);
  return Hold(std::move(presence));
}

XmppReturnStatus PresenceOutTask::SendRejoinRoom(const Jid& room, std::string_view seconds) {
  XmlElement presence = PresenceTo(room);
  // The history element goes inside the room element, as the multi-user chat protocol requires.
  XmlElement& history = presence.AddChild(xmpp::QN_MUC_X).AddElement(XmlElement(xmpp::QN_HISTORY));
  history.AddAttr(xmpp::QN_SECONDS, seconds);
  return Hold(std::move(presence));
}

XmppReturnStatus PresenceOutTask::SendLeaveRoom(const Jid& room) {
  return Hold(PresenceTo(room, xmpp::STR_UNAVAILABLE));
}

}  // namespace session
