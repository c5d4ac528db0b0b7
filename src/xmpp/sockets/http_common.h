// The HTTP words that the stack's proxy sockets share.
#pragma once

namespace xmpp {

enum HttpVerb { HV_GET, HV_POST, HV_PUT, HV_DELETE, HV_CONNECT, HV_HEAD, HV_LAST = HV_HEAD };

enum HttpError {
  HE_NONE,
  HE_PROTOCOL,
  HE_DISCONNECTED,
  HE_OVERFLOW,
  HE_CONNECT_FAILED,
  HE_SOCKET_ERROR,
  HE_SHUTDOWN,
  HE_OPERATION_CANCELLED,
  HE_AUTH,
  HE_CERTIFICATE_EXPIRED,
  HE_STREAM,
  HE_CACHE,
  HE_DEFAULT,
};

enum HttpAuthResult { HAR_RESPONSE, HAR_IGNORE, HAR_CREDENTIALS, HAR_ERROR };

enum HttpHeader {
  HH_AGE,
  HH_CACHE_CONTROL,
  HH_CONNECTION,
  HH_CONTENT_DISPOSITION,
  HH_CONTENT_LENGTH,
  HH_CONTENT_RANGE,
  HH_CONTENT_TYPE,
  HH_COOKIE,
  HH_DATE,
  HH_ETAG,
  HH_EXPIRES,
  HH_HOST,
  HH_IF_MODIFIED_SINCE,
  HH_IF_NONE_MATCH,
  HH_KEEP_ALIVE,
  HH_LAST_MODIFIED,
  HH_LOCATION,
  HH_PROXY_AUTHENTICATE,
  HH_PROXY_AUTHORIZATION,
  HH_PROXY_CONNECTION,
  HH_RANGE,
  HH_SET_COOKIE,
  HH_TE,
  HH_TRAILERS,
  HH_TRANSFER_ENCODING,
  HH_UPGRADE,
  HH_USER_AGENT,
  HH_WWW_AUTHENTICATE,
  HH_LAST = HH_WWW_AUTHENTICATE,
};

struct HttpCommon {
  static constexpr int HTTP_DEFAULT_PORT = 80;
  static constexpr int HTTP_SECURE_PORT = 443;

  static constexpr int mkerr(int error, int fallback) { return error != 0 ? error : fallback; }

  static constexpr bool HttpCodeIsInformational(int code) { return code / 100 == 1; }
  static constexpr bool HttpCodeIsSuccessful(int code) { return code / 100 == 2; }
  static constexpr bool HttpCodeIsRedirection(int code) { return code / 100 == 3; }
  static constexpr bool HttpCodeIsClientError(int code) { return code / 100 == 4; }
  static constexpr bool HttpCodeIsServerError(int code) { return code / 100 == 5; }

  static constexpr int HttpDefaultPort(bool secure) {
    return secure ? HTTP_SECURE_PORT : HTTP_DEFAULT_PORT;
  }
};

}  // namespace xmpp
