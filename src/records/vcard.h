// The profile cards, with a picture and a nickname, that the server keeps of every user.
#pragma once

#include <optional>
#include <string>

#include "records/image_bytes.h"
#include "records/jid.h"

namespace records {

// The player's own card, as uploaded.
struct VCardInfoStrt {
  std::string m_hash;
  std::string m_imagePath;  // Its extension names the picture's type.
  std::optional<Jid> m_jid;
  std::string m_phone;
  std::string m_nick;
  std::string m_id;  // The user id.
  bool m_mine = false;
  ImageBytes image;
};

// The outcome of fetching a user's card. A guest's carries the picture, anyone else's its address.
struct FriendVCardEventArgs {
  std::string FBId;
  std::string Hash;
  std::string FileName;
  ImageBytes image;
  std::string Url;
};

// A fetch waiting for its turn.
struct VCardGetData {
  std::string UserId;
  std::string Hash;
  std::string Domain;

  bool operator==(const VCardGetData&) const = default;
  std::string ToString() const {
    return "VCard User = " + UserId + ", Domain = " + Domain + ", Hash = " + Hash;
  }
};

}  // namespace records
