// The record files of the data folder. Each holds one record in the MS-NRBF format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/image_bytes.h"
#include "records/puzzle_info.h"

namespace state {

// The last player and login, for starting offline.
struct SerializedCurrentUser {
  std::string FriendName;
  std::string FriendId;
  std::string FriendJid;
  records::ImageBytes AvtarImage;
  std::string ConfigUserId;
  std::string ConfigHost;
  // Never written to the file: Save puts it in the protected store, and Load takes it from there
  // unless an older file still holds one.
  std::string ConfigPass;
};

// A level is stored just as it was received.
using SerializedPuzzle = records::DefaultPuzzleInfo;

// The server's level set, or the editors' choice.
struct DefaultPuzzles {
  std::vector<SerializedPuzzle> savedPuzzles;
  std::string Hash;
};

// T is SerializedCurrentUser or DefaultPuzzles.
class Serializer {
 public:
  // Nothing when the file is missing; also, with a line in the log, when it is damaged or holds
  // another record.
  template <class T>
  static std::optional<T> Load(const std::string& path);

  // A failure is logged, leaves the old file as it was, and answers false.
  template <class T>
  [[nodiscard]] static bool Save(const std::string& path, const T& record);

  // As Load, but a missing file is logged too.
  template <class T>
  static std::optional<T> RetrieveObjectFromFile(const std::string& path);
  // As Save, but it can also put a further record behind those in the file.
  template <class T>
  static bool SaveObjectToFile(const std::string& path, const T& record, bool append);
};

}  // namespace state
