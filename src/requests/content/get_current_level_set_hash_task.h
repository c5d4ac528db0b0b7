#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Asks for the hash of the server's level set, to compare with that of the saved one.
class GetCurrentLevelSetHashTask : public Request<std::string> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getcurrentlevelsethash",
      .id_prefix = "GetCurrentLevelSetHash",
      .default_error = kUserUpdateFailed,
  };

  explicit GetCurrentLevelSetHashTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetCurrentLevelSetHash(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    if (const Reader key = query.Child("key")) Succeed(key.Text());
  }
};

}  // namespace requests
