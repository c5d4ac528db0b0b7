// One reply of the HTTP binding, read whole: the attributes of its body element, the stanzas inside
// it, and what kind of reply it is in the session's present state.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "xmpp/bosh/bosh_constants.h"

namespace xmpp {

class Response {
 public:
  Response() = default;
  // `http_error` is the status of a reply that the server refused, whatever its body.
  Response(std::string_view reply, SOCKET_STATE state, std::optional<long> http_error = {});
  static Response GetResponseMesg(std::string_view reply, SOCKET_STATE state,
                                  std::optional<long> http_error = {}) {
    return Response(reply, state, http_error);
  }

  // Where the body element lies in raw text: from "<body" to the end of the last "</body>", or
  // to the first ">" when there is none. Its length, 0 when there is none; `begin` is its start.
  static std::size_t ParseHTTPMessage(std::string_view text, std::size_t& begin);

  RESP_TYPE GetResponseType() const { return m_respType; }
  void SetResponseType(RESP_TYPE type) { m_respType = type; }
  // The text between the body's tags, exactly as it came.
  const std::string& GetXmppData() const { return m_xmpp; }
  std::size_t GetXmppDataLength() const { return m_xmpp.size(); }
  const std::map<std::string, std::string, std::less<>>& GetAttrs() const { return m_attrs; }
  // The start tag.
  const std::string& GetBodyData() const { return m_bodyData; }
  std::size_t GetBodyDataLength() const { return m_bodyData.size(); }
  // No payload: nothing between the body's tags but blanks and comments.
  bool IsEmpty() const { return m_empty; }
  // Whether the first element inside is the stream's feature list.
  bool HasStreamFeatures() const { return m_features; }
  // The attribute, or "".
  const std::string& Attr(std::string_view name) const;

 private:
  void Parse(std::string_view reply);
  RESP_TYPE Classify(SOCKET_STATE state) const;

  std::string m_bodyData;
  std::map<std::string, std::string, std::less<>> m_attrs;
  std::string m_xmpp;
  bool m_empty = true;
  bool m_features = false;
  RESP_TYPE m_respType = NONE_TYPE;
};

}  // namespace xmpp
