// The names and numbers of XMPP over the HTTP binding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xmpp {

struct BoshConstants {
  static constexpr std::string_view NS_EMPTY = "";
  static constexpr std::string_view NS_BIND = "http://jabber.org/protocol/httpbind";
  static constexpr std::string_view NS_XBOSH = "urn:xmpp:xbosh";

  static constexpr std::string_view QN_WAIT = "wait";
  static constexpr std::string_view QN_ACK = "ack";
  static constexpr std::string_view QN_FROM = "from";
  static constexpr std::string_view QN_HOLD = "hold";
  static constexpr std::string_view QN_TO = "to";
  static constexpr std::string_view QN_ROUTE = "route";
  static constexpr std::string_view QN_VER = "ver";
  static constexpr std::string_view QN_LANG = "xml:lang";
  static constexpr std::string_view QN_NS = "xmlns";
  static constexpr std::string_view QN_RID = "rid";
  static constexpr std::string_view QN_SID = "sid";
  static constexpr std::string_view QN_CONTENT = "content";
  static constexpr std::string_view QN_XMPP_VER = "xmpp:version";
  static constexpr std::string_view QN_XMPP_NS = "xmlns:xmpp";
  static constexpr std::string_view QN_XMPP_RESTART = "xmpp:restart";
  static constexpr std::string_view QN_TYPE = "type";

  static constexpr std::string_view STREAM_ATTR = "xmlns:stream";
  static constexpr std::string_view TO_ATTR = "to";
  static constexpr std::string_view FROM_ATTR = "from";
  static constexpr std::string_view VER_ATTR = "ver";
  static constexpr std::string_view WAIT_ATTR = "wait";
  static constexpr std::string_view ACK_ATTR = "ack";
  static constexpr std::string_view HOLD_ATTR = "hold";
  static constexpr std::string_view RID_ATTR = "rid";
  static constexpr std::string_view INACTIVITY_ATTR = "inactivity";
  static constexpr std::string_view MAXPAUSE_ATTR = "maxpause";
  static constexpr std::string_view REQUESTS_ATTR = "requests";
  static constexpr std::string_view SID_ATTR = "sid";
  static constexpr std::string_view SECURE_ATTR = "secure";
  static constexpr std::string_view AUTHID_ATTR = "authid";
  static constexpr std::string_view POLLING_ATTR = "polling";
  static constexpr std::string_view TYPE_ATTR = "type";
  static constexpr std::string_view CONDITION_ATTR = "condition";
  static constexpr std::string_view XMPP_VER_ATTR = "xmpp:version";
  static constexpr std::string_view XMPP_NS_ATTR = "xmlns:xmpp";
  static constexpr std::string_view XMPP_RESTART_ATTR = "xmpp:restart";

  static constexpr std::string_view BOSH_BIND = "http-bind";
  static constexpr std::string_view DEFAULT_STREAM_NAME = "firststream";
  static constexpr std::string_view CONTENT_TYPE = "text/xml; charset=utf-8";

  // Added to every wait that the server is given.
  static constexpr int DATA_LATENCY = 1000;  // ms
  static constexpr int RECONNECT_BACKOFF = 2;
  static constexpr int DEFAULT_RECONNECT_LAPSE = 1;  // s
  // Retries stop growing here.
  static constexpr int MOST_RECONNECT_LAPSE = 64;  // s

  static constexpr int MSG_WAIT_EXPIRE = 1;
  static constexpr int MSG_RECONNECT = 2;
  static constexpr int MSG_INACTIVITY_EXPIRE = 3;
  static constexpr int MSG_HTTP_DATA_TO_READ = 4;
  static constexpr int MSG_HTTP_FAILED = 5;
  static constexpr int MSG_END_EXPIRE = 6;

  static constexpr std::uint32_t START_RID = 100;
};

// The session's parameters, as asked for and then as the server grants them.
struct BoshSettings {
  int hold = 1;
  int wait = 5;  // s
  int polling = 0;
  int inactivity = 60;  // s
  int maxpause = 0;
  int requests = 0;
  bool secure = false;
  std::string authid;
  std::string sid;
  int ack = 1;
};

enum SOCKET_STATE {
  NONE_STATE,
  SESSION_CREATE_INIT,
  STREAM_ADD_INIT,
  SESSION_CREATED,
  TERMINATE_INIT,
  TERMINATED,
};

// Of one request channel.
enum CONNECTION_STATE {
  NA,  // Idle, not yet in use.
  CONN_CLOSED,
  PUSH_STATE,  // Free to carry the next request.
  PULL_STATE,  // A request is out.
};

enum RESP_TYPE {
  NONE_TYPE,
  SESSION_CREATE_RESP,
  STREAM_ADD_RESP,
  NODATA_RESP,
  DATA_RESP,
  TERMINATE_RESP,
  TERMINATE_ERR_RESP,
  RECOVERABLE_ERR_RESP,
  HTTP_ERR_RESP,
};

}  // namespace xmpp
