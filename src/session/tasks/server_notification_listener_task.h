/*
 * Reads each admin message push into one AdminMsgData and raises it through OnReceived; the
 * Listener base learns from the constructor which namespace and stanza type to take.
 */
#pragma once

#include <utility>

#include "base/received_text.h"
#include "records/admin_msg_data.h"
#include "requests/listener_task.h"

namespace session {

// Hears the server's messages for the player, and its notices that a friend came or went.
class ServerNotificationListenerTask : public requests::Listener<records::AdminMsgData> {
 public:
  explicit ServerNotificationListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "vonsk:game:adminmessage",
                          .takes = "set",
                          .raises = "set",
                          .acknowledged = false}) {}

 private:
  void ReadPush(requests::Reader query) override {
    using Notice = records::AdminMsgData;
    // The message is read with a length limit, while the friend's id and the URL are read with
    // none given here.
    Notice notice{
        .Message = query.Sentence("message", base::kLongestMessage, "A server's message"),
        .FbId = query.Text("friend_jabber_id"),
        .MsgTypeEnum = query.EnumIgnoreCase("message_type", Notice::MessageType::DEFAULT),
        .Url = query.Text("url"),
        .UrlType = query.EnumIgnoreCase("url_type", Notice::OpenUrlType::NONE),
        .ShouldBlockGame = query.Bool("block_game"),
    };
    // An empty heading is not stored, so the notice keeps whatever Heading it starts with.
    if (std::string heading = query.Shown("heading", base::kLongestHeading, "A heading");
        !heading.empty())
      notice.Heading = std::move(heading);
    OnReceived.Raise(notice);
  }
};

}  // namespace session
