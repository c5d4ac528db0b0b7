// What belongs to playing as a guest.
#pragma once

#include <string>
#include <utility>

namespace records {

// The name and picture file that a guest chose.
class GuestAvatarData {
 public:
  GuestAvatarData(std::string name, std::string file_name)
      : name_(std::move(name)), fileName_(std::move(file_name)) {}

  const std::string& getName() const { return name_; }
  const std::string& getFileName() const { return fileName_; }

 private:
  std::string name_;
  std::string fileName_;
};

// The player's answer to whether the guest's data should move to the signed-in account.
struct DataMigrationResponse {
  bool Response = false;
  std::string GuestId;
};

}  // namespace records
