/*
 * One task class serves both a fetch and an upload, and uploaded_ tells them apart: SetVcard fills
 * it, SendGet leaves it empty, and ReadResult branches on it. A task must therefore be used for
 * one of the two only. What a fetch asked for is kept in asked_, to be returned with the card or
 * the error.
 */
#include "session/tasks/friends_vcard_task.h"

#include <utility>

#include "state/util/util.h"
#include "xmpp/xml/base64.h"

namespace session {

using requests::Group;
using requests::Undeclared;

FriendsVcardTask::FriendsVcardTask(xmpp::Task& parent)
    : RequestTask(parent, {.ns = "vonsk:game:vcards", .id_prefix = "vcard"}) {}

requests::BuildStatus FriendsVcardTask::SendGet(const records::Jid& server,
                                                const std::string& user_id,
                                                const std::string& file_name,
                                                const std::string& hash) {
  asked_ = {.FBId = user_id, .Hash = hash, .FileName = file_name};
  // Must be set before Build, and only a fetch changes it.
  kind_.iq_type = "get";
  return Build(server, {Undeclared({"id", user_id})});
}

// The type is what follows the last dot: "a/b.png" gives "png". With no dot, rfind returns npos,
// and adding 1 wraps to 0.
requests::BuildStatus FriendsVcardTask::SetVcard(const records::Jid& server,
                                                 const records::VCardInfoStrt& vcard) {
  uploaded_ = vcard;
  // Without a "." this is the whole path.
  const std::string type = vcard.m_imagePath.substr(vcard.m_imagePath.rfind('.') + 1);
  const std::string photo = vcard.image ? xmpp::Base64::encodeToString(*vcard.image) : "";
  const requests::Fields card = {
      Group("PHOTO", {Undeclared({"TYPE", type}), Undeclared({"BINVAL", photo})}),
      Undeclared(requests::UnlessEmpty("NICKNAME", vcard.m_nick)),
  };
  return Build(server, {Undeclared({"id", vcard.m_id}), Group("vcard", card)});
}

void FriendsVcardTask::ReadResult(requests::Reader query) {
  // An upload needs no query in its reply, but a fetch without one raises nothing here.
  if (uploaded_) {
    if (Settle()) VCardSet.Raise(*uploaded_);
  } else if (query && Settle()) {
    VCardUpdated.Raise(ReadCard(query));
  }
}

records::FriendVCardEventArgs FriendsVcardTask::ReadCard(requests::Reader query) const {
  records::FriendVCardEventArgs card{
      .FBId = query.Text("id"), .Hash = asked_.Hash, .Url = query.Text("url")};
  const std::string encoded = query.Text("vcard");
  // Only a guest's card has its picture decoded; other users' cards return with the Url and no
  // image.
  if (encoded.empty() || !state::Util::IsGuestUser(std::string_view(card.FBId))) return card;
  // If decoding fails, the card is still returned, with no image and an empty FileName.
  if (auto bytes = xmpp::Base64::decode(encoded)) {
    card.image = records::MakeImageBytes(std::move(*bytes));
    card.FileName = asked_.FileName;
  }
  return card;
}

}  // namespace session
