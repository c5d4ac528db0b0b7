// A session with the card tables' server played by the test.
#pragma once

#include <string>
#include <string_view>

#include "session/session_test.h"

namespace session {

inline constexpr std::string_view kTable = "t1@tables.game.example";

class TableTest : public OpenSessionTest {
 protected:
  // Writes a push in `ns` whose query holds `content`, and gives the first stanza that follows.
  std::string PushFrom(std::string_view from, std::string_view ns, std::string_view content = {},
                       std::string_view type = "set", std::string_view id = "p1");
  // What a push from `from` with the id p1 is acknowledged with.
  static std::string Acknowledgement(std::string_view from);
  // Gives the next request in `ns`, and answers it from `from` with `content` and `type`.
  std::string AnswerFrom(std::string_view from, std::string_view ns, std::string_view content,
                         std::string_view type = "result");
};

}  // namespace session
