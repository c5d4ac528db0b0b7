// Turns the raw bytes of one connection into an indented trace, one tag or text a line, with the
// texts of the login hidden. Make one for each connection; each direction keeps its own unfinished
// bytes and its own state.
//
//   DebugLog trace;
//   for (const std::string& line : trace.Output(bytes)) base::LogDebug(line);
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xmpp {

class DebugLog {
 public:
  static constexpr std::string_view kRemoved = "## TEXT REMOVED ##";

  // The lines that these bytes complete. A tag or text still open waits for the next call.
  std::vector<std::string> Input(std::string_view bytes) { return input_.Append(bytes); }
  std::vector<std::string> Output(std::string_view bytes) { return output_.Append(bytes); }

 private:
  class Direction {
   public:
    std::vector<std::string> Append(std::string_view bytes);

   private:
    void Tag(std::string_view tag, std::vector<std::string>& lines);
    void Text(std::string_view text, std::vector<std::string>& lines);
    std::string Indent() const;

    std::string pending_;
    int nest_ = 3;
    // While above 0, the nesting at which a login element opened: every text inside is hidden.
    int censor_from_ = 0;
  };

  Direction input_;
  Direction output_;
};

}  // namespace xmpp
