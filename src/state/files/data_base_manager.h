// The chat history, one XML file in the data folder. A missing file is made anew, a malformed one
// is moved aside first, and broken items are passed over; a failure to save is logged.
// Accounts and senders are bare addresses, compared exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace records {
struct GameMessageStruct;
}

namespace state {

class DataBaseManager {
 public:
  DataBaseManager();

  // Creates the file when there is none; ids then start again at 1.
  void LoadChatDataBase();
  std::string getAutoIncreamentedId();
  // Gives the new item's id, or an empty text when it could not be stored.
  std::string AddChatItem(const records::GameMessageStruct& item);

  void markAllMessagesAsRead(std::string_view account);
  void markMessagesIdAsRead(std::string_view account, std::string_view id);
  void markMessagesAsRead(std::string_view account, std::string_view sender_jid);

  std::vector<records::GameMessageStruct> getUnreadMessage(std::string_view account);
  // Both directions, oldest first.
  std::vector<records::GameMessageStruct> GetMessages(std::string_view account,
                                                      std::string_view jid);

 private:
  std::string path_;
};

}  // namespace state
