#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Tells the server one thing about a community level, named by its id; the server answers
// whether it took note.
class LevelReport : public Request<bool> {
 protected:
  using Request::Request;

  BuildStatus Report(const records::Jid& server, const std::string& puzzle_id) {
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    return Build(server, {{"puzzle_id", puzzle_id}});
  }

 private:
  void ReadResult(Reader query) override {
    if (query.Bool("is_success")) Succeed(true);
  }
};

}  // namespace requests
