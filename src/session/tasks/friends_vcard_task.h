#pragma once

#include <optional>
#include <string>

#include "records/vcard.h"
#include "requests/request_task.h"

namespace session {

// Fetches a user's card, or uploads the player's own.
class FriendsVcardTask : public requests::RequestTask {
 public:
  explicit FriendsVcardTask(xmpp::Task& parent);

  // `file_name` and `hash` are not sent: they come back with the outcome.
  requests::BuildStatus SendGet(const records::Jid& server, const std::string& user_id,
                                const std::string& file_name, const std::string& hash);
  requests::BuildStatus SetVcard(const records::Jid& server, const records::VCardInfoStrt& vcard);

  base::Signal<records::FriendVCardEventArgs> VCardUpdated;
  base::Signal<records::VCardInfoStrt> VCardSet;
  // With what was asked for; empty for an upload.
  base::Signal<records::FriendVCardEventArgs> VCardError;

 private:
  void ReadResult(requests::Reader query) override;
  void RaiseError(const std::string&) override { VCardError.Raise(asked_); }
  records::FriendVCardEventArgs ReadCard(requests::Reader query) const;

  records::FriendVCardEventArgs asked_;
  std::optional<records::VCardInfoStrt> uploaded_;
};

}  // namespace session
