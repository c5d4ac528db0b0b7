/*
 * Turns a stanza into its error reply by walking its attributes and children and copying them into
 * a new element of the same name. The error code then picks a row of a table, which fills an error
 * child. The answered stanza is only read.
 */
#include "xmpp/xml/stanza_error.h"

#include "base/numbers.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

struct Condition {
  QName name;
  std::string_view type;
  std::string_view code;
};

// In the order of XmppStanzaError.
constexpr Condition kConditions[] = {
    {QN_STANZA_BAD_REQUEST, "modify", "400"},
    {QN_STANZA_CONFLICT, "cancel", "409"},
    {QN_STANZA_FEATURE_NOT_IMPLEMENTED, "cancel", "501"},
    {QN_STANZA_FORBIDDEN, "auth", "403"},
    {QN_STANZA_GONE, "modify", "302"},
    {QN_STANZA_INTERNAL_SERVER_ERROR, "wait", "500"},
    {QN_STANZA_ITEM_NOT_FOUND, "cancel", "404"},
    {QN_STANZA_JID_MALFORMED, "modify", "400"},
    {QN_STANZA_NOT_ACCEPTABLE, "cancel", "406"},
    {QN_STANZA_NOT_ALLOWED, "cancel", "405"},
    {QN_STANZA_PAYMENT_REQUIRED, "auth", "402"},
    {QN_STANZA_RECIPIENT_UNAVAILABLE, "wait", "404"},
    {QN_STANZA_REDIRECT, "modify", "302"},
    {QN_STANZA_REGISTRATION_REQUIRED, "auth", "407"},
    {QN_STANZA_REMOTE_SERVER_NOT_FOUND, "cancel", "404"},
    {QN_STANZA_REMOTE_SERVER_TIMEOUT, "wait", "502"},
    {QN_STANZA_RESOURCE_CONSTRAINT, "wait", "500"},
    {QN_STANZA_SERVICE_UNAVAILABLE, "cancel", "503"},
    {QN_STANZA_SUBSCRIPTION_REQUIRED, "auth", "407"},
    {QN_STANZA_UNDEFINED_CONDITION, "wait", "500"},
    {QN_STANZA_UNEXPECTED_REQUEST, "wait", "400"},
};
// Catches a row too many or too few, but not two rows swapped: a new code needs its row at the
// same position as in the enum.
static_assert(std::size(kConditions) == XSE_UNEXPECTED_REQUEST + 1);

}  // namespace

XmlElement MakeStanzaError(const XmlElement& answered, XmppStanzaError code,
                           std::string_view text) {
  XmlElement reply(answered.Name());
  reply.AddAttr(QN_TYPE, STR_ERROR);
  for (const XmlAttr* attr = answered.FirstAttr(); attr; attr = attr->NextAttr()) {
    // AddAttr doesn't replace, so copying the old type would leave two. A stanza with from "a", to
    // "b" and type "get" comes back with type "error" and to "a", and with no from.
    if (attr->Name() == QN_TO || attr->Name() == QN_TYPE) continue;
    reply.AddAttr(attr->Name() == QN_FROM ? QN_TO : attr->Name(), attr->Value());
  }
  for (const XmlChild* child = answered.FirstChild(); child; child = child->NextChild()) {
    if (child->IsText()) {
      reply.AddText(child->AsText()->Text);
    } else {
      reply.AddElement(*child->AsElement());
    }
  }

  // Guards the index below; a code without a row gives a reply that has no error child.
  if (base::HasIndex(kConditions, code)) {
    const Condition& condition = kConditions[code];
    XmlElement& error = reply.AddElement(XmlElement(QN_ERROR));
    error.AddAttr(QN_CODE, condition.code);
    error.AddAttr(QN_TYPE, condition.type);
    // Unlike AddElement, AddChild also writes an xmlns attribute for the condition's namespace.
    error.AddChild(condition.name);
  }
  if (!text.empty()) reply.AddChild(QN_STANZA_TEXT, text);
  return reply;
}

}  // namespace xmpp
