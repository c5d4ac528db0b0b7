/*
 * Checks the chat history that DataBaseManager keeps in ChatDB.xml, both through its queries and
 * by reading and replacing the file. Messages are added with a sender and a receiver, and the
 * returned ids then tell which of them a query finds. The file is the lasting state: numbering
 * goes on from it after a restart, and damaged contents must cost neither the program nor the
 * evidence.
 */
#include "state/files/data_base_manager.h"
#include "state/state_test.h"

namespace state {
namespace {

using records::GameMessageStruct;

class ChatHistory : public StateTest {
 protected:
  // Gives the new item's id, or an empty string when the save fails.
  std::string Add(std::string sender, std::string receiver, std::string text = "Hi") {
    return history.AddChatItem({.m_sender = std::move(sender),
                                .m_receiver = std::move(receiver),
                                .m_playerName = "Bob",
                                .m_message = std::move(text),
                                .m_type = records::GameMessageType::RECEIVED_MSG});
  }

  // Joins the ids in the order found, so "124" means items 1, 2 and 4. This stays readable while
  // ids have one digit.
  static std::string Ids(const std::vector<GameMessageStruct>& messages) {
    std::string ids;
    for (const auto& message : messages) ids += message.m_key;
    return ids;
  }

  DataBaseManager history;
};

TEST_F(ChatHistory, StartsEmptyAndNumbersItsItemsFromOne) {
  EXPECT_EQ(game.Read("ChatDB.xml"), "<?xml version=\"1.0\"?>\n<Chat/>\n");
  EXPECT_EQ(Add("bob@h", "ada@h"), "1");
  EXPECT_EQ(game.Read("ChatDB.xml"), R"(<?xml version="1.0"?>
<Chat>
  <item id="1" rec_jid="ada@h" sender_jid="bob@h">
    <status_read>False</status_read>
    <friend_name>Bob</friend_name>
    <message>Hi</message>
    <message_type>RECEIVED_MSG</message_type>
  </item>
</Chat>
)");
  game.Restart();
  // A new manager has nothing but the file to go by, so the next id must come from there.
  history = DataBaseManager();
  EXPECT_EQ(Add("bob@h", "ada@h"), "2");
}

TEST_F(ChatHistory, QueriesAndMarksKeepToTheirPeople) {
  Add("bob", "ada");
  Add("ada", "bob");
  Add("eve", "ada");
  Add("bob", "ada");
  Add("eve", "ada");
  // A conversation holds both directions: 1 and 4 from Bob, 2 from Ada.
  EXPECT_EQ(Ids(history.GetMessages("ada", "bob")), "124");
  // Item 2 was sent to Bob, so Ada can't mark it; the last line finds it still unread for him.
  history.markMessagesIdAsRead("ada", "2");
  history.markMessagesIdAsRead("ada", "3");
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "145");
  history.markMessagesAsRead("ada", "bob");
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "5");
  history.markAllMessagesAsRead("ada");
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "");
  EXPECT_EQ(Ids(history.getUnreadMessage("bob")), "2");
}

TEST_F(ChatHistory, NoTextCanBreakTheFile) {
  // Each pair is the text sent and the text read back. A lone space and a carriage return are what
  // XML parsers tend to drop or change. The last text has an explicit length because it contains a
  // zero byte, and its three unusable bytes each become U+FFFD.
  const std::pair<std::string, std::string> texts[] = {
      {"</message> &amp; \"é☺\"", "</message> &amp; \"é☺\""},
      {" ", " "},
      {"a\r\nb", "a\r\nb"},
      {std::string("a\0\x01\xff", 4), "a\uFFFD\uFFFD\uFFFD"}};
  for (const auto& [sent, kept] : texts) {
    Add("b&\"<é", "ada", sent);
    const auto messages = history.GetMessages("ada", "b&\"<é");
    ASSERT_THAT(messages, Not(IsEmpty()));
    EXPECT_EQ(messages.back().m_message, kept);
    EXPECT_EQ(messages.back().m_type, records::GameMessageType::RECEIVED_MSG);
  }
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "1234");
}

TEST_F(ChatHistory, AMissingOrMalformedFileStartsAnewAndIsNotDestroyed) {
  Add("bob", "ada");
  std::remove(game.Path("ChatDB.xml").c_str());
  EXPECT_EQ(Add("bob", "ada"), "1");
  // The third text is well-formed XML, but a document type with entities is turned away as well.
  for (const char* malformed : {"<Chat><item", "", "<!DOCTYPE Chat [<!ENTITY a 'b'>]><Chat/>"}) {
    game.Write("ChatDB.xml", malformed);
    EXPECT_EQ(Add("bob", "ada"), "1");
  }
  // The copy set aside still holds the first bad text after two more have followed.
  EXPECT_EQ(game.Read("ChatDB.xml.damaged"), "<Chat><item");
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "1");
}

TEST_F(ChatHistory, BrokenItemsArePassedOver) {
  game.Write("ChatDB.xml", R"(<Chat><item/><item id="1" rec_jid="ada" sender_jid="bob"/>
      <item id="2" rec_jid="ada"><status_read>False</status_read></item>
      <old><item id="3" rec_jid="ada" sender_jid="bob"><status_read/></item></old>
      <item id="3" rec_jid="ada" sender_jid="bob"><status_read/></item></Chat>)");
  // An empty status counts as unread and a missing one doesn't. Item 2 has no sender and is left
  // out, while the nested item 3 is found beside its double.
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "33");
  // Marks one of the two items that share the id.
  history.markMessagesIdAsRead("ada", "3");
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "3");
}

TEST_F(ChatHistory, AFailedSaveKeepsWhatWasThere) {
  Add("bob", "ada");
  game.BlockSaving("ChatDB.xml");
  // The message that couldn't be saved must not turn up in later queries either.
  EXPECT_EQ(Add("bob", "ada"), "");
  EXPECT_EQ(Ids(history.getUnreadMessage("ada")), "1");
}

}  // namespace
}  // namespace state
