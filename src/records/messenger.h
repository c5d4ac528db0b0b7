// Records of the messenger side of XMPP: rosters, contacts, messages, call and SMS records, and
// registration forms.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/jid.h"

namespace records {

enum class RosterOutType { BUDDYLIST, ADDBUDDY, ADDCALLBUDDY, REMOVEBUDDY };

struct BasicContactInfo {
  std::string item;  // The contact's id.
  std::string name;
};

struct GroupItemStruct {
  std::string m_group;
  std::string m_item;
  std::string m_itemLabel;
};

// A contact reached by phone number. Shared by reference.
class MessagingContactInfo {
 public:
  MessagingContactInfo(std::string number, std::string original)
      : MNumber(std::move(number)), OrigNumber(std::move(original)) {}

  bool Equals(const MessagingContactInfo& other) const {
    return MNumber == other.MNumber && OrigNumber == other.OrigNumber;
  }
  // False for none.
  bool Equals(const MessagingContactInfo* other) const { return other && Equals(*other); }

  std::string MNumber;     // As used.
  std::string OrigNumber;  // As first given.
};

enum MESSAGE_DIRECTION { RECEIVED_MESSAGE, SENT_MESSAGE };
enum MESSAGE_DELIVERY_STATUS { MESSAGE_PENDING, MESSAGE_SENDING, MESSAGE_DELIVERED, MESSAGE_READ };

using ContactList = std::shared_ptr<std::vector<BasicContactInfo>>;

struct MessagingMessageStruct {
  // To one peer, with an empty contact list of its own.
  MessagingMessageStruct(std::string to_id, std::string client_id, std::string server_id,
                         MESSAGE_DELIVERY_STATUS status, std::string content,
                         MESSAGE_DIRECTION direction, double pending_time, double sending_time,
                         double delivery_time);
  // To several contacts; the list is shared, not copied.
  MessagingMessageStruct(ContactList contacts, std::string client_id, std::string server_id,
                         MESSAGE_DELIVERY_STATUS status, std::string content,
                         MESSAGE_DIRECTION direction, double pending_time, double sending_time,
                         double delivery_time);

  // 0 for exactly "to", 1 for anything else.
  static int GetMessageType(std::string_view text) { return text == "to" ? 0 : 1; }

  std::string iId;  // The peer's id.
  std::string iMessageContent;
  MESSAGE_DIRECTION iMessageType = RECEIVED_MESSAGE;
  MESSAGE_DELIVERY_STATUS iMessageStatus = MESSAGE_PENDING;
  std::string iClientMessageId;
  std::string iServerMessageId;
  double iMessagePendingTime = 0;
  double iMessageSendingTime = 0;
  double iMessageDeliveryTime = 0;
  ContactList iStrtList;
};

struct VonskPairStrt {
  std::string m_Key;
  std::string m_Val;
};

// Pairs in the order added; a key may occur more than once. An index out of range throws
// std::out_of_range.
struct VonskMap {
  int size() const { return static_cast<int>(m_settings.size()); }
  const std::string& GetKey(int index) const { return At(index).m_Key; }
  const std::string& GetVal(int index) const { return At(index).m_Val; }
  // Only checks that the pair is there.
  void GetAt(int index, std::string_view, std::string_view) const { At(index); }
  void push_back(std::string key, std::string value) {
    m_settings.push_back({std::move(key), std::move(value)});
  }
  // The first pair with the key, or -1.
  int find(std::string_view key) const;

  std::vector<VonskPairStrt> m_settings;

 private:
  const VonskPairStrt& At(int index) const;
};

struct SIPInfoStrt {
  VonskMap m_settingsMap;
  bool m_disable = false;
  bool m_registered = false;
  Jid m_server;
  std::string m_sipGateway;
};

struct SipGatewayItemStruct {
  std::string m_jid;
  std::string m_name;
};

// One call of the call log. Shared by reference.
struct SipLogStruct {
  SipLogStruct(std::string start_time, std::string duration, std::string number, bool incoming)
      : m_stTimeStr(std::move(start_time)),
        m_numberStr(std::move(number)),
        m_durationStr(std::move(duration)),
        m_in(incoming) {}

  std::string m_stTimeStr;
  std::string m_numberStr;
  std::string m_durationStr;
  bool m_in = false;  // An incoming call.
};

struct SmsMessageStruct {
  Jid iJid;
  std::string iTo;
  std::string iMessage;
};

// One field of a form.
struct FormEleInfo {
  std::string iType;
  std::string iVar;
  std::string iLabel;
  std::string iValue;
};

}  // namespace records
