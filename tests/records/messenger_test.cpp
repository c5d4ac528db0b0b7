#include "records/messenger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "records/messenger_events.h"

namespace records {
namespace {

TEST(Messenger, OnlyExactlyToIsAnOutgoingMessageType) {
  EXPECT_EQ(MessagingMessageStruct::GetMessageType("to"), 0);
  for (const char* other : {"from", "TO", "", "to "}) {
    EXPECT_EQ(MessagingMessageStruct::GetMessageType(other), 1) << other;
  }
}

TEST(Messenger, ContactsAreEqualByBothNumbers) {
  const MessagingContactInfo contact("+4930", "030");
  EXPECT_TRUE(contact.Equals(MessagingContactInfo("+4930", "030")));
  EXPECT_FALSE(contact.Equals(MessagingContactInfo("+4930", "+4930")));
  EXPECT_FALSE(contact.Equals(nullptr));
}

TEST(Messenger, AMessageToOnePeerHasAnEmptyListAndOneToManySharesItsList) {
  const MessagingMessageStruct single("bob", "c1", "s1", MESSAGE_SENDING, "hi", SENT_MESSAGE, 1, 2,
                                      3);
  EXPECT_EQ(single.iId, "bob");
  ASSERT_TRUE(single.iStrtList);
  EXPECT_TRUE(single.iStrtList->empty());

  const auto contacts = std::make_shared<std::vector<BasicContactInfo>>();
  const MessagingMessageStruct group(contacts, "c2", "s2", MESSAGE_READ, "all", RECEIVED_MESSAGE, 4,
                                     5, 6);
  contacts->push_back({"ann"});
  EXPECT_EQ(group.iId, "");
  EXPECT_EQ(group.iStrtList->size(), 1u);
  EXPECT_EQ(group.iStrtList->front().name, "");
  EXPECT_EQ(group.iMessageDeliveryTime, 6);
}

TEST(Messenger, AMapKeepsItsPairsInOrderAndChecksItsIndexes) {
  VonskMap map;
  EXPECT_EQ(map.size(), 0);
  EXPECT_EQ(map.find("a"), -1);
  EXPECT_THROW(map.GetKey(0), std::out_of_range);

  map.push_back("a", "1");
  map.push_back("b", "2");
  map.push_back("a", "3");
  EXPECT_EQ(map.size(), 3);
  EXPECT_EQ(map.find("a"), 0);
  EXPECT_EQ(map.find("c"), -1);
  EXPECT_EQ(map.GetKey(1), "b");
  EXPECT_EQ(map.GetVal(1), "2");
  EXPECT_NO_THROW(map.GetAt(2, "", ""));
  for (const int index : {-1, 3}) {
    EXPECT_THROW(map.GetVal(index), std::out_of_range) << index;
    EXPECT_THROW(map.GetAt(index, "", ""), std::out_of_range) << index;
  }
}

TEST(Messenger, TableInvitationsReadTheirAmountsAsNumbers) {
  const Jid sender("bob@game.example");
  EXPECT_EQ(PokerGameRequestEventArgs("t", "Table", sender, "12x").MinBuy, 0);
  PokerGameRequestEventArgs request("t", "Table", sender, "500");
  EXPECT_EQ(request.MinBuy, 500);
  request.SetMinBuy("-7");
  EXPECT_EQ(request.MinBuy, -7);
  request.SetParams("u", "Other", Jid("cy@game.example"));
  EXPECT_EQ(request.TableName, "Other");

  const PokerGameTablePlayerJoinedEventArgs joined(sender, "t", "Bob", "250", 3);
  const PokerGameTablePlayerWatchingEventArgs watching(sender, "t", "Bob", "250", 3);
  EXPECT_EQ(watching.PlayerName, joined.PlayerName);
  EXPECT_EQ(watching.PlayerMoney, 250);
  EXPECT_EQ(watching.TableId, joined.TableId);
  EXPECT_EQ(watching.FriendId, joined.FriendId);
  EXPECT_EQ(watching.Index, joined.Index);
  EXPECT_EQ(PokerGameTablePlayerJoinedEventArgs(sender, "t", "Bob", "lots", 0).PlayerMoney, 0);
}

TEST(Messenger, ACallRecordTakesItsDurationBeforeItsNumber) {
  const SipLogStruct call("09:00", "3:05", "+4420", /*incoming=*/true);
  EXPECT_EQ(call.m_stTimeStr, "09:00");
  EXPECT_EQ(call.m_durationStr, "3:05");
  EXPECT_EQ(call.m_numberStr, "+4420");
  EXPECT_TRUE(call.m_in);
}

}  // namespace
}  // namespace records
