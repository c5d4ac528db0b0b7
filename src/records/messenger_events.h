// The payloads of the messenger's events: chat, messaging service, group chat, registration, SMS
// and card-table invitations. Each holds what it was built with. Those that carry stanzas, socket
// addresses or the login are in xmpp/protocol/event_args.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "records/generic_event_args.h"
#include "records/jid.h"
#include "records/messenger.h"

namespace records {

// An aggregate: text that is not supplied stays empty, and mine stays false.
struct BuddyVCardUpdatedEventArgs {
  Jid jid;
  std::string fileName;
  std::string nickName;
  std::string phoneNumber;
  bool mine = false;
};

struct MessagingResourceEventArgs {
  std::string to;
  std::string res;
  bool video = false;
};

// One event can carry both lists. Either may be empty, and nothing here keeps a contact from
// standing in both.
struct MessagingUserUpdateEventArgs {
  std::vector<MessagingContactInfo> addVect;
  std::vector<MessagingContactInfo> removeVect;
};

struct ResourceInfoEventArgs {
  Jid jid;
  std::string id;
};

struct StatusGetSuccessEventArgs {
  std::string statusStr;
  std::string showStatus;
};

// Both fields are strings, so a braced initialiser must give the code first; swapped values still
// compile.
struct VonskCountryCodeSuccessEventArgs {
  std::string code;
  std::string country;
};

struct VonskGroupEventArgs {
  std::string group;
  std::string item;
  std::string itemLabel;
};

// Built from three strings alone, the event has add false, so an addition must set it explicitly.
struct VonskGroupUpdateEventArgs {
  std::string group;
  std::string item;
  std::string itemLabel;
  bool add = false;
};

// Time and status stay text here, whereas MessagingMessageStruct holds a double and a
// MESSAGE_DELIVERY_STATUS. Whoever updates a message from this has to convert them.
struct VonskMessageDeliveryReportEventArgs {
  std::string serverMsgId;
  std::string deliveryTS;
  std::string messageStatus;
};

// The contacts are held by value, unlike the shared ContactList of a MessagingMessageStruct, which
// needs a shared vector made from them.
struct VonskMessageReceivedEventArgs {
  std::string message;
  std::string serverMsgId;
  std::string serverTS;
  std::string clientTS;
  std::string deliverTS;
  std::vector<BasicContactInfo> strtList;
};

struct VonskMessageRemoveEventArgs {
  std::string tofromid_;
  std::string servermessageid_;
};

// Times come before ids, and the client's before the server's in each pair. All four are strings,
// so the compiler does not catch a mix-up.
struct VonskMessageSuccessEventArgs {
  std::string cTimeStamp;  // The client's.
  std::string sTimeStamp;  // The server's.
  std::string cMsgId;
  std::string sMsgId;
};

struct VonskSendMessageReceivedEventArgs {
  std::string message;
  std::string clientMID;
  std::string to;
  std::string toType;
  std::string clientTS;
};

struct MucErrorEventArgs {
  Jid jid;
  std::string msg;
  std::string code;
};

struct MucInfoEventArgs {
  Jid jid;
  std::string text;
};

struct RegisterQueryErrorEventArgs {
  Jid jid;
  std::string errorStr;
};

struct RegisterQueryUpdateEventArgs {
  Jid jid;
  std::string usernmae;
  std::string password;
};

// Holds the whole settings record by value, so its pairs keep their order and any repeated keys.
struct SipRegisterQueryUpdateEventArgs {
  Jid jid;
  SIPInfoStrt infosrt;
};

// No field tells a success from an error; a handler must know that from the event it is handling.
struct SmsSuccessErrorEventArgs {
  Jid jid;
  std::string to_;
  std::string messgae_;
};

// A number that does not parse counts as 0.
inline std::int64_t MoneyOf(std::string_view text) { return base::ParseInt64(text).value_or(0); }

// The friend comes first in the constructor but last among the members. Jid's text constructor is
// explicit, so a plain string passed as friend_id does not compile.
struct PokerGameInvitationResponseEventArgs {
  PokerGameInvitationResponseEventArgs(Jid friend_id, std::string table_id, bool accepted)
      : Accepted(accepted), TableId(std::move(table_id)), FriendId(std::move(friend_id)) {}

  bool Accepted;
  std::string TableId;
  Jid FriendId;
};

// An invitation to a table, with the minimum buy-in held as a number whichever constructor is
// used.
struct PokerGameRequestEventArgs {
  PokerGameRequestEventArgs(std::string table_id, std::string name, Jid sender,
                            std::int64_t min_buy)
      : TableId(std::move(table_id)),
        TableName(std::move(name)),
        Sender(std::move(sender)),
        MinBuy(min_buy) {}
  // Takes the amount as text: "500" gives 500 and "abc" gives 0, so a MinBuy of 0 can also mean
  // text that did not parse.
  PokerGameRequestEventArgs(std::string table_id, std::string name, Jid sender,
                            std::string_view min_buy)
      : PokerGameRequestEventArgs(std::move(table_id), std::move(name), std::move(sender),
                                  MoneyOf(min_buy)) {}

  // Leaves MinBuy untouched. When an object is reused for another table, call SetMinBuy too, or
  // the earlier amount stays.
  void SetParams(std::string table_id, std::string name, Jid sender) {
    TableId = std::move(table_id);
    TableName = std::move(name);
    Sender = std::move(sender);
  }
  void SetMinBuy(std::int64_t min_buy) { MinBuy = min_buy; }
  // Text that does not parse replaces the old amount with 0 rather than keeping it: 200 followed
  // by "x" leaves 0.
  void SetMinBuy(std::string_view min_buy) { MinBuy = MoneyOf(min_buy); }

  std::string TableId;
  std::string TableName;
  Jid Sender;
  std::int64_t MinBuy;
};

struct PokerGameTablePlayerJoinedEventArgs {
  PokerGameTablePlayerJoinedEventArgs(Jid friend_id, std::string table_id, std::string name,
                                      std::int64_t money, int index)
      : PlayerName(std::move(name)),
        PlayerMoney(money),
        TableId(std::move(table_id)),
        FriendId(std::move(friend_id)),
        Index(index) {}
  // Converts the money and delegates, so both forms fill the fields alike; unreadable money
  // becomes 0.
  PokerGameTablePlayerJoinedEventArgs(Jid friend_id, std::string table_id, std::string name,
                                      std::string_view money, int index)
      : PokerGameTablePlayerJoinedEventArgs(std::move(friend_id), std::move(table_id),
                                            std::move(name), MoneyOf(money), index) {}

  std::string PlayerName;
  std::int64_t PlayerMoney;
  std::string TableId;
  Jid FriendId;
  // Stored exactly as passed, negative values included.
  int Index;
};

// Adds no fields and inherits both constructors, the one with money as text included. The separate
// type lets overloads tell a watcher from a player who joined, though it still converts to the
// base.
struct PokerGameTablePlayerWatchingEventArgs : PokerGameTablePlayerJoinedEventArgs {
  using PokerGameTablePlayerJoinedEventArgs::PokerGameTablePlayerJoinedEventArgs;
};

}  // namespace records
