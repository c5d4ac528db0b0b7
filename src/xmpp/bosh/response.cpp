#include "xmpp/bosh/response.h"

#include "xmpp/xml/xml_builder.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

constexpr std::string_view kBodyStart = "<body";
constexpr std::string_view kBodyEnd = "</body>";
constexpr std::string_view kTerminate = "terminate";
constexpr std::string_view kError = "error";

// Whether the text holds anything but blanks and whole comments.
bool HoldsPayload(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  constexpr std::string_view kCommentStart = "<!--", kCommentEnd = "-->";
  while (true) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    if (!text.starts_with(kCommentStart)) return true;
    const std::size_t end = text.find(kCommentEnd, kCommentStart.size());
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + kCommentEnd.size());
  }
}

}  // namespace

Response::Response(std::string_view reply, SOCKET_STATE state, std::optional<long> http_error) {
  if (http_error) {
    m_respType = TERMINATE_ERR_RESP;
    return;
  }
  Parse(reply);
  m_respType = Classify(state);
}

std::size_t Response::ParseHTTPMessage(std::string_view text, std::size_t& begin) {
  begin = text.find(kBodyStart);
  if (begin == std::string_view::npos) {
    begin = 0;
    return 0;
  }
  const std::size_t end = text.rfind(kBodyEnd);
  if (end != std::string_view::npos && end > begin) return end + kBodyEnd.size() - begin;
  const std::size_t tag_end = text.find('>', begin);
  return tag_end == std::string_view::npos ? 0 : tag_end + 1 - begin;
}

const std::string& Response::Attr(std::string_view name) const {
  static const std::string kNone;
  const auto found = m_attrs.find(name);
  return found == m_attrs.end() ? kNone : found->second;
}

void Response::Parse(std::string_view reply) {
  const std::size_t start = reply.find(kBodyStart);
  if (start == std::string_view::npos) return;
  const std::size_t tag_end = reply.find('>', start);
  if (tag_end == std::string_view::npos) return;
  m_bodyData = reply.substr(start, tag_end + 1 - start);
  const bool closed = m_bodyData.ends_with("/>");
  const std::size_t end = reply.rfind(kBodyEnd);
  // A start tag that is neither closed nor ended is not a reply: nothing of it is read.
  if (!closed && (end == std::string_view::npos || end <= tag_end)) return;

  // Read as a tag of its own, in either kind of quotes.
  const std::string tag = closed ? m_bodyData : m_bodyData.substr(0, m_bodyData.size() - 1) + "/>";
  if (const std::optional<XmlElement> body = ParseXml(tag)) {
    for (const XmlAttr* attr = body->FirstAttr(); attr; attr = attr->NextAttr()) {
      if (attr->Name().Namespace().empty()) {
        m_attrs.emplace(std::string(attr->Name().LocalPart()), attr->Value());
      }
    }
  }
  if (closed) return;
  m_xmpp = reply.substr(tag_end + 1, end - tag_end - 1);
  m_empty = !HoldsPayload(m_xmpp);
  if (m_empty) return;
  if (const std::optional<XmlElement> whole =
          ParseXml(reply.substr(start, end + kBodyEnd.size() - start))) {
    const XmlElement* first = whole->FirstElement();
    m_features = first && first->Name() == QN_STREAM_FEATURES;
  }
}

RESP_TYPE Response::Classify(SOCKET_STATE state) const {
  const std::string& type = Attr(BoshConstants::TYPE_ATTR);
  const bool condition = m_attrs.contains(BoshConstants::CONDITION_ATTR);
  if (type == kTerminate && !Attr(BoshConstants::CONDITION_ATTR).empty()) return TERMINATE_ERR_RESP;
  if (type == kError) return RECOVERABLE_ERR_RESP;
  switch (state) {
    case SESSION_CREATE_INIT:
      return condition ? NONE_TYPE : SESSION_CREATE_RESP;
    case TERMINATE_INIT:
      return type == kTerminate ? TERMINATE_RESP : NONE_TYPE;
    case SESSION_CREATED:
      // The server may end the session by itself.
      if (type == kTerminate) return TERMINATE_RESP;
      if (condition) return NONE_TYPE;
      return IsEmpty() ? NODATA_RESP : DATA_RESP;
    default:
      return NONE_TYPE;
  }
}

}  // namespace xmpp
