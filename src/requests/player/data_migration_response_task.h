#pragma once

#include "records/guest.h"
#include "requests/request_task.h"

namespace requests {

// Answers the server's offer to move a guest's data; succeeds with the answer as the server took
// it.
class DataMigrationResponseTask : public Request<bool> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:migrate",
      .id_prefix = "SendMigrationResponse",
      .default_error = kFavouriteFailed,
  };

  explicit DataMigrationResponseTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus SendMigrationResponse(const records::Jid& server,
                                    const records::DataMigrationResponse& answer) {
    if (answer.GuestId.empty()) return Refuse("GuestId cannot be empty.");
    return Build(server,
                 {{"guest_id", answer.GuestId}, {"response", answer.Response ? "True" : "False"}});
  }

 private:
  void ReadResult(Reader query) override {
    if (query) Succeed(query.Bool("response", true));
  }
};

}  // namespace requests
