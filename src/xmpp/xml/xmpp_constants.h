// The names and texts of the protocol that the stack and its tasks share.
#pragma once

#include <string_view>

#include "records/jid.h"
#include "xmpp/xml/qname.h"

namespace xmpp {
// Inline, so that code in xmpp names these without a qualifier, as XmppStanzaParser does with
// QN_STREAM_STREAM. The order inside matters: the namespaces and texts stand above the QNames
// built from them, because a constant expression can use only what is already declared.
inline namespace XmppConstants {

// Stands for "no address".
inline const records::Jid JID_EMPTY;

// Names this client in the capabilities of its presence.
inline constexpr std::string_view CHAT_SERVICE_CLIENT_NODE = "http://game.example/client/caps";

// Namespaces.
inline constexpr std::string_view ns_client = "jabber:client";
inline constexpr std::string_view ns_server = "jabber:server";
// XmppStanzaParser knows a second stream header by this text, through QN_STREAM_STREAM, and
// XMPP_CLIENT_NAMESPACES binds the prefix "stream" to it, so a change here alters both what is
// read and what is printed.
inline constexpr std::string_view ns_stream = "http://etherx.jabber.org/streams";
// Holds the conditions and text inside a stream error; the error element itself is in ns_stream.
inline constexpr std::string_view ns_xstream = "urn:ietf:params:xml:ns:xmpp-streams";
inline constexpr std::string_view ns_tls = "urn:ietf:params:xml:ns:xmpp-tls";
inline constexpr std::string_view ns_sasl = "urn:ietf:params:xml:ns:xmpp-sasl";
inline constexpr std::string_view ns_bind = "urn:ietf:params:xml:ns:xmpp-bind";
inline constexpr std::string_view ns_dialback = "jabber:server:dialback";
inline constexpr std::string_view ns_session = "urn:ietf:params:xml:ns:xmpp-session";
inline constexpr std::string_view ns_stanza = "urn:ietf:params:xml:ns:xmpp-stanzas";
inline constexpr std::string_view ns_privacy = "jabber:iq:privacy";
inline constexpr std::string_view ns_roster = "jabber:iq:roster";
inline constexpr std::string_view ns_vcard = "vcard-temp";
inline constexpr std::string_view ns_avatar_hash = "google:avatar";
// Not the vCard itself, which is in ns_vcard, but the note in a presence that tells contacts which
// photo is current. kNSVCard below has the same text.
inline constexpr std::string_view ns_vcard_update = "vcard-temp:x:update";
inline constexpr std::string_view ns_vonskcall = "vonsk:call";
// The namespace of the stream feature that offers registration. The requests that then register an
// account are in NS_IQ_REGISTER, a different text.
inline constexpr std::string_view ns_iq_register = "http://jabber.org/features/iq-register";
inline constexpr std::string_view NS_CHAT_SERVICE_AUTH = "google:auth";
inline constexpr std::string_view NS_IQ_REGISTER = "jabber:iq:register";
// The same text as NS_IQ_REGISTER: an account is made and removed through one namespace, and the
// remove element inside the query tells the two apart.
inline constexpr std::string_view NS_IQ_UNREGISTER = "jabber:iq:register";
inline constexpr std::string_view NS_ROSTERSUBSYNC = "http://game.example/protocol/roster-subsync";
inline constexpr std::string_view NS_CAPS = "http://jabber.org/protocol/caps";
inline constexpr std::string_view kNSVCard = "vcard-temp:x:update";
inline constexpr std::string_view kNSNickname = "http://jabber.org/protocol/nick";
// The older form of delayed delivery, whose stamp is UTC written without dashes in the date, as in
// 20020910T23:08:25; a reader of the newer ISO form will not take it.
inline constexpr std::string_view kNSDelay = "jabber:x:delay";
inline constexpr std::string_view kNSTimestamp = "google:timestamp";
inline constexpr std::string_view NS_MUC = "http://jabber.org/protocol/muc";
// Shares its beginning with NS_MUC, but a namespace is compared as a whole text, so an x element
// of one is never an x of the other.
inline constexpr std::string_view NS_MUC_USER = "http://jabber.org/protocol/muc#user";
inline constexpr std::string_view NS_IQ_OWNER = "http://jabber.org/protocol/muc#owner";
inline constexpr std::string_view NS_JISP = "jisp:x:jep-0038";
inline constexpr std::string_view NS_DATA = "jabber:x:data";
inline constexpr std::string_view ns_relay = "google:relay";
inline constexpr std::string_view NS_DEVICETOKEN = "jabber:iq:devicetoken";
inline constexpr std::string_view NS_MEDIA = "urn:xmpp:media-element";
// XMPP's general namespace for small pieces of binary data carried inside a stanza, not one
// peculiar to registration.
inline constexpr std::string_view NS_REGISTER_DATA = "urn:xmpp:bob";

// Values of attributes and texts.
inline constexpr std::string_view str_client = "client";
inline constexpr std::string_view str_server = "server";
inline constexpr std::string_view str_stream = "stream";
// The four types of an iq. A get or a set asks, and a result or an error answers it under the same
// id.
inline constexpr std::string_view STR_GET = "get";
inline constexpr std::string_view STR_SET = "set";
inline constexpr std::string_view STR_RESULT = "result";
inline constexpr std::string_view STR_ERROR = "error";
// With "to" and "both", a roster item's subscription as seen from the roster's owner: "from" means
// that the contact gets the owner's presence, "to" that the owner gets the contact's.
inline constexpr std::string_view STR_FROM = "from";
inline constexpr std::string_view STR_TO = "to";
inline constexpr std::string_view STR_BOTH = "both";
// As the subscription of a roster item, this takes the contact off the roster; it is not a state
// that a contact can stay in.
inline constexpr std::string_view STR_REMOVE = "remove";
inline constexpr std::string_view STR_FOLDER = "folder";
inline constexpr std::string_view STR_FILE = "file";
// A presence that announces availability carries no type, which is why there is no matching
// "available" here.
inline constexpr std::string_view STR_UNAVAILABLE = "unavailable";
inline constexpr std::string_view STR_INVISIBLE = "invisible";
inline constexpr std::string_view STR_X = "x";
inline constexpr std::string_view STR_VOICEMAIL = "voicemail";
inline constexpr std::string_view STR_OUTGOINGVOICEMAIL = "outgoingvoicemail";
// This and the next three are the values that the standard allows in a show element. Plain
// availability has no show at all.
inline constexpr std::string_view STR_SHOW_AWAY = "away";
inline constexpr std::string_view STR_SHOW_CHAT = "chat";
inline constexpr std::string_view STR_SHOW_DND = "dnd";
inline constexpr std::string_view STR_SHOW_XA = "xa";
// Not a standard value of show: on the wire, being offline is a presence of type "unavailable".
inline constexpr std::string_view STR_SHOW_OFFLINE = "offline";
inline constexpr std::string_view STR_SUBSCRIBE = "subscribe";
// Grants what "subscribe" asked for. "unsubscribed" is its opposite, and serves both to refuse a
// request and to take back an earlier grant.
inline constexpr std::string_view STR_SUBSCRIBED = "subscribed";
inline constexpr std::string_view STR_UNSUBSCRIBE = "unsubscribe";
inline constexpr std::string_view STR_UNSUBSCRIBED = "unsubscribed";
inline constexpr std::string_view STR_TYPE = "type";
inline constexpr std::string_view STR_ID = "id";
inline constexpr std::string_view STR_NAME = "name";
inline constexpr std::string_view STR_JID = "jid";
inline constexpr std::string_view STR_SUBSCRIPTION = "subscription";
inline constexpr std::string_view STR_ASK = "ask";
// Despite its prefix this is a plain name, not a namespace; QN_DISCO_USERNAME has the same local
// name. NS_PASSWORD is of the same kind.
inline constexpr std::string_view NS_USERNAME = "username";
inline constexpr std::string_view NS_PASSWORD = "password";

// Elements.
inline constexpr QName QN_STREAM_STREAM{ns_stream, "stream"};
// The server sends its features after each header it opens, so the list read before TLS or login
// does not hold for the stream that follows.
inline constexpr QName QN_STREAM_FEATURES{ns_stream, "features"};
// Ends the whole stream, unlike QN_ERROR, which has the same local name but sits in ns_client and
// concerns a single stanza.
inline constexpr QName QN_STREAM_ERROR{ns_stream, "error"};
inline constexpr QName QN_XSTREAM_TEXT{ns_xstream, "text"};
inline constexpr QName QN_TLS_STARTTLS{ns_tls, "starttls"};
// After this the TLS handshake starts and the client opens a new stream. XmppStanzaParser takes a
// second header at depth 1 for a syntax error, so it has to be Reset first.
inline constexpr QName QN_TLS_PROCEED{ns_tls, "proceed"};
// The feature that offers registration, found among the stream features; the query that registers
// is QN_IQ_REGISTER_QUERY.
inline constexpr QName QN_IQ_REGISTER{ns_iq_register, "register"};

inline constexpr QName QN_SASL_MECHANISMS{ns_sasl, "mechanisms"};
// An element whose text is the name of one offered mechanism. The client's choice goes back in the
// attribute QN_MECHANISM of the auth element.
inline constexpr QName QN_SASL_MECHANISM{ns_sasl, "mechanism"};
inline constexpr QName QN_SASL_AUTH{ns_sasl, "auth"};
// This and the next four are not in the standard SASL profile of XMPP, though they use its
// namespace, so they mean something only to a server that knows them. QN_SASL_JID is another such
// name.
inline constexpr QName QN_SASL_VONSKAUTH{ns_sasl, "vonskauth"};
inline constexpr QName QN_SASL_PLATFORM{ns_sasl, "platform"};
inline constexpr QName QN_SASL_DEVICETOKEN{ns_sasl, "devicetoken"};
inline constexpr QName QN_SASL_RESOURCE{ns_sasl, "resource"};
inline constexpr QName QN_SASL_VERSION{ns_sasl, "version"};
inline constexpr QName QN_SASL_CHALLENGE{ns_sasl, "challenge"};
inline constexpr QName QN_SASL_RESPONSE{ns_sasl, "response"};
inline constexpr QName QN_SASL_ABORT{ns_sasl, "abort"};
// Login is followed by a new stream header from the client, so the parser needs the same Reset
// here as after QN_TLS_PROCEED.
inline constexpr QName QN_SASL_SUCCESS{ns_sasl, "success"};
inline constexpr QName QN_SASL_JID{ns_sasl, "jid"};
// Wraps the reason as a child element, such as one of the conditions that follow. The standard has
// more of them, account-disabled for one, so a failure can hold a reason that has no name here.
inline constexpr QName QN_SASL_FAILURE{ns_sasl, "failure"};
inline constexpr QName QN_SASL_ABORTED{ns_sasl, "aborted"};
inline constexpr QName QN_SASL_INCORRECT_ENCODING{ns_sasl, "incorrect-encoding"};
inline constexpr QName QN_SASL_INVALID_AUTHZID{ns_sasl, "invalid-authzid"};
inline constexpr QName QN_SASL_INVALID_MECHANISM{ns_sasl, "invalid-mechanism"};
inline constexpr QName QN_SASL_MECHANISM_TOO_WEAK{ns_sasl, "mechanism-too-weak"};
// The credentials were turned down, so sending them again unchanged does not help; with
// temporary-auth-failure, below, it may.
inline constexpr QName QN_SASL_NOT_AUTHORIZED{ns_sasl, "not-authorized"};
inline constexpr QName QN_SASL_TEMPORARY_AUTH_FAILURE{ns_sasl, "temporary-auth-failure"};

// In a namespace of its own, so a search among the SASL conditions by ns_sasl passes it over.
inline constexpr QName QN_MISSING_USERNAME{NS_CHAT_SERVICE_AUTH, "missing-username"};

// The conditions from here to QN_STANZA_UNEXPECTED_REQUEST stand inside a stanza's QN_ERROR. That
// element is in ns_client and its condition in ns_stanza, so the two need different namespaces
// when looked up.
inline constexpr QName QN_STANZA_BAD_REQUEST{ns_stanza, "bad-request"};
inline constexpr QName QN_STANZA_CONFLICT{ns_stanza, "conflict"};
inline constexpr QName QN_STANZA_FEATURE_NOT_IMPLEMENTED{ns_stanza, "feature-not-implemented"};
inline constexpr QName QN_STANZA_FORBIDDEN{ns_stanza, "forbidden"};
inline constexpr QName QN_STANZA_GONE{ns_stanza, "gone"};
inline constexpr QName QN_STANZA_INTERNAL_SERVER_ERROR{ns_stanza, "internal-server-error"};
inline constexpr QName QN_STANZA_ITEM_NOT_FOUND{ns_stanza, "item-not-found"};
inline constexpr QName QN_STANZA_JID_MALFORMED{ns_stanza, "jid-malformed"};
inline constexpr QName QN_STANZA_NOT_ACCEPTABLE{ns_stanza, "not-acceptable"};
inline constexpr QName QN_STANZA_NOT_ALLOWED{ns_stanza, "not-allowed"};
inline constexpr QName QN_STANZA_PAYMENT_REQUIRED{ns_stanza, "payment-required"};
inline constexpr QName QN_STANZA_RECIPIENT_UNAVAILABLE{ns_stanza, "recipient-unavailable"};
inline constexpr QName QN_STANZA_REDIRECT{ns_stanza, "redirect"};
inline constexpr QName QN_STANZA_REGISTRATION_REQUIRED{ns_stanza, "registration-required"};
inline constexpr QName QN_STANZA_REMOTE_SERVER_NOT_FOUND{ns_stanza, "remote-server-not-found"};
inline constexpr QName QN_STANZA_REMOTE_SERVER_TIMEOUT{ns_stanza, "remote-server-timeout"};
inline constexpr QName QN_STANZA_RESOURCE_CONSTRAINT{ns_stanza, "resource-constraint"};
inline constexpr QName QN_STANZA_SERVICE_UNAVAILABLE{ns_stanza, "service-unavailable"};
inline constexpr QName QN_STANZA_SUBSCRIPTION_REQUIRED{ns_stanza, "subscription-required"};
// Says only that no other condition fits; an element of the application's own beside it can carry
// the real reason.
inline constexpr QName QN_STANZA_UNDEFINED_CONDITION{ns_stanza, "undefined-condition"};
inline constexpr QName QN_STANZA_UNEXPECTED_REQUEST{ns_stanza, "unexpected-request"};
// Optional words for a person, next to the condition. QN_XSTREAM_TEXT is its counterpart in a
// stream error, and neither matches the other.
inline constexpr QName QN_STANZA_TEXT{ns_stanza, "text"};

inline constexpr QName QN_BIND_BIND{ns_bind, "bind"};
// What the client asks for. The server may bind another resource, so the address to use is the one
// that comes back in QN_BIND_JID.
inline constexpr QName QN_BIND_RESOURCE{ns_bind, "resource"};
inline constexpr QName QN_BIND_JID{ns_bind, "jid"};

inline constexpr QName QN_MESSAGE{ns_client, "message"};
inline constexpr QName QN_BODY{ns_client, "body"};
inline constexpr QName QN_BOT{ns_client, "bot"};
inline constexpr QName QN_SUBJECT{ns_client, "subject"};
inline constexpr QName QN_THREAD{ns_client, "thread"};
inline constexpr QName QN_PRESENCE{ns_client, "presence"};
inline constexpr QName QN_SHOW{ns_client, "show"};
inline constexpr QName QN_STATUS{ns_client, "status"};
// In ns_client, so it does not match the standard xml:lang attribute, which is QN_XML_LANG.
inline constexpr QName QN_LANG{ns_client, "lang"};
inline constexpr QName QN_PRIORITY{ns_client, "priority"};
inline constexpr QName QN_IQ{ns_client, "iq"};
inline constexpr QName QN_ERROR{ns_client, "error"};
// Differs from QN_DISCO_USERNAME in its namespace alone: this one is a child in ns_client, the
// other a field of a registration query.
inline constexpr QName QN_USERNAME{ns_client, "username"};

inline constexpr QName QN_SESSION_SESSION{ns_session, "session"};
inline constexpr QName QN_ROSTER_QUERY{ns_roster, "query"};
// One contact: its address, name and subscription are attributes, while its groups are child
// elements, of which there may be none or several.
inline constexpr QName QN_ROSTER_ITEM{ns_roster, "item"};
inline constexpr QName QN_ROSTER_GROUP{ns_roster, "group"};

inline constexpr QName QN_VCARD{ns_vcard, "vCard"};
// XML tells capitals from small letters, so PHOTO here, which holds the picture, and the photo of
// kQnVCardPhoto, which holds its hash, differ in more than their namespace.
inline constexpr QName QN_VCARD_PHOTO{ns_vcard, "PHOTO"};
// The bytes of the picture as base64 text, which may be broken by line ends.
inline constexpr QName QN_VCARD_PHOTO_BINVAL{ns_vcard, "BINVAL"};
inline constexpr QName QN_VCARD_NICKNAME{ns_vcard, "NICKNAME"};

inline constexpr QName QN_IQ_REGISTER_QUERY{NS_IQ_REGISTER, "query"};
inline constexpr QName QN_IQ_REGISTER_TYPE{NS_IQ_REGISTER, "type"};
inline constexpr QName QN_DISCO_USERNAME{NS_IQ_REGISTER, "username"};
inline constexpr QName QN_DISCO_PASSWORD{NS_IQ_REGISTER, "password"};
inline constexpr QName QN_INSTRUCTION{NS_IQ_REGISTER, "instructions"};
// Holds the same two texts as QN_IQ_REGISTER_QUERY and QN_IQ_UNREGISTER_QUERY, so a comparison
// cannot tell the three apart; what the query contains has to.
inline constexpr QName QN_REGISTER_QUERY{NS_IQ_REGISTER, "query"};

inline constexpr QName QN_IQ_UNREGISTER_QUERY{NS_IQ_UNREGISTER, "query"};
inline constexpr QName QN_DISCO_REMOVE{NS_IQ_UNREGISTER, "remove"};
inline constexpr QName QN_ROSTERSUBSYNC{NS_ROSTERSUBSYNC, "x"};
inline constexpr QName QN_ROSTERSUBSYNC_ITEM{NS_ROSTERSUBSYNC, "item"};
// Its attributes are QN_NODE, QN_VER and QN_EXT; the version is "ver" here, not the "version" of
// QN_VERSION.
inline constexpr QName QN_CAPS_C{NS_CAPS, "c"};
inline constexpr QName kQnVCardX{kNSVCard, "x"};
// The text is the hash of the current picture. An empty element says that there is no picture,
// while a missing one says nothing about it.
inline constexpr QName kQnVCardPhoto{kNSVCard, "photo"};
inline constexpr QName kQnVCardNickName{kNSVCard, "nickname"};
inline constexpr QName kQnNickname{kNSNickname, "nick"};
inline constexpr QName kQnDelayX{kNSDelay, "x"};
inline constexpr QName kQnTime{kNSTimestamp, "time"};
inline constexpr QName QN_MUC_X{NS_MUC, "x"};
// Goes inside QN_MUC_X when entering a room, to bound how much of the earlier talk the room sends.
inline constexpr QName QN_HISTORY{NS_MUC, "history"};
// What the room puts into the presences it sends out, with the occupant's item and status codes
// inside; QN_MUC_X is what the entering client sends.
inline constexpr QName QN_MUC_USER{NS_MUC_USER, "x"};
inline constexpr QName QN_MUC_USER_ITEM{NS_MUC_USER, "item"};
inline constexpr QName QN_MUC_USER_STATUS{NS_MUC_USER, "status"};
inline constexpr QName QN_JISP{NS_JISP, "x"};
inline constexpr QName QN_IQ_OWNER_QUERY{NS_IQ_OWNER, "query"};

inline constexpr QName QN_MUC_DATA{NS_DATA, "x"};
inline constexpr QName QN_REGISTER_FIELD{NS_DATA, "field"};
inline constexpr QName QN_VALUE_NS_DATA{NS_DATA, "value"};
inline constexpr QName QN_INSTRUCTION_NS_DATA{NS_DATA, "instructions"};
// The same name as QN_VALUE_NS_DATA, just as QN_X_DATA below is the same as QN_MUC_DATA; code may
// use either of a pair.
inline constexpr QName QN_REGISTER_FIELD_VALUE{NS_DATA, "value"};
inline constexpr QName QN_X_DATA{NS_DATA, "x"};

inline constexpr QName QN_RELAY_QUERY{ns_relay, "query"};
inline constexpr QName QN_DEVICETOKEN_QUERY{NS_DEVICETOKEN, "query"};
inline constexpr QName QN_DEVICETOKEN_TOKEN{NS_DEVICETOKEN, "token"};
// The element is called "platform", like QN_SASL_PLATFORM, but belongs to the device token query.
inline constexpr QName QN_DEVICE_OS_TOKEN{NS_DEVICETOKEN, "platform"};
inline constexpr QName QN_MEDIA{NS_MEDIA, "media"};
inline constexpr QName QN_REGISTER_DATA{NS_REGISTER_DATA, "data"};

// Attributes.
inline constexpr QName QN_NAME{"", "name"};
// An attribute without a prefix does not take on its element's default namespace, so the type of
// an iq, for one, is not in ns_client.
inline constexpr QName QN_ENCODING{"", "encoding"};
inline constexpr QName QN_VERSION{"", "version"};
inline constexpr QName QN_OVERSION{"", "oversion"};
inline constexpr QName QN_TO{"", "to"};
inline constexpr QName QN_FROM{"", "from"};
inline constexpr QName QN_TYPE{"", "type"};
inline constexpr QName QN_ID{"", "id"};
inline constexpr QName QN_CODE{"", "code"};
inline constexpr QName QN_VALUE{"", "value"};
inline constexpr QName QN_ACTION{"", "action"};
inline constexpr QName QN_ORDER{"", "order"};
inline constexpr QName QN_MECHANISM{"", "mechanism"};
inline constexpr QName QN_ASK{"", "ask"};
inline constexpr QName QN_JID{"", "jid"};
inline constexpr QName QN_SUBSCRIPTION{"", "subscription"};
inline constexpr QName QN_TITLE1{"", "title1"};
inline constexpr QName QN_TITLE2{"", "title2"};
inline constexpr QName QN_SOURCE{"", "source"};
inline constexpr QName QN_NODE{"", "node"};
inline constexpr QName QN_CATEGORY{"", "category"};
// The name of a field in a data form; the field's content is the child element
// QN_REGISTER_FIELD_VALUE, not the attribute QN_VALUE.
inline constexpr QName QN_VAR{"", "var"};
inline constexpr QName QN_VER{"", "ver"};
inline constexpr QName QN_EXT{"", "ext"};
inline constexpr QName kQnStamp{"", "stamp"};
inline constexpr QName kQnMilliseconds{"", "ms"};
inline constexpr QName QN_SECONDS{"", "seconds"};
// A lasting standing with the room, such as owner or member, whereas the role below lasts for one
// visit.
inline constexpr QName QN_AFFILIATION{"", "affiliation"};
inline constexpr QName QN_ROLE{"", "role"};
inline constexpr QName QN_NICK{"", "nick"};
inline constexpr QName QN_LABEL{"", "label"};
inline constexpr QName QN_XML_LANG{NS_XML, "lang"};
// A namespace declaration seen as an attribute: its local name is the prefix being declared, so
// this one is written xmlns:client.
inline constexpr QName QN_XMLNS_CLIENT{NS_XMLNS, str_client};
inline constexpr QName QN_XMLNS_SERVER{NS_XMLNS, str_server};
// Shares str_stream with XMPP_CLIENT_NAMESPACES, which keeps the declared prefix and the one that
// stanzas are printed with the same.
inline constexpr QName QN_XMLNS_STREAM{NS_XMLNS, str_stream};

}  // namespace XmppConstants
}  // namespace xmpp
