/*
 * Asks for the leaderboard and succeeds with a row for each "leader" element. The order of the
 * rows and the ranks are the server's: nothing is sorted or counted here, and world, level, money
 * and rank all stay text.
 */
#pragma once

#include <string>

#include "base/received_text.h"
#include "base/text.h"
#include "base/unicode.h"
#include "records/leaderboard.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the friends' leaderboard.
class GetVonskGameLeaderBoardTask : public Request<records::LeaderboardItemInfoList> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:leaderboard",
      .id_prefix = "GetLeaderBoard",
      .default_error = "Error occured while creating private table",
      .timeout_text = kTaskTimeout,
      .iq_type = "get",
  };

  explicit GetVonskGameLeaderBoardTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetLeaderBoard(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    records::LeaderboardItemInfoList rows;
    for (const Reader entry : query.Children("leader")) {
      // The rank is an attribute of the element, unlike the other values, so it is read with
      // Attribute and passed through ReceivedText by hand, with the same limit and label as the
      // other figures. The picture's address is escaped except for the characters in
      // kUriCharacters: "a b%20c" becomes "a%20b%20c".
      rows.push_back(
          {.Name = base::ReceivedName(entry.Text("name")),
           .JidStr = entry.Text("user"),
           .Hash = entry.Text("hash"),
           .Gender = entry.Text("gender"),
           .World = entry.Shown("world", base::kLongestFigure, kFigure),
           .Level = entry.Shown("level", base::kLongestFigure, kFigure),
           .Money = entry.Shown("money", base::kLongestFigure, kFigure),
           .Rank = base::ReceivedText(entry.Attribute("rank"), base::kLongestFigure, kFigure),
           .PicUrl = base::PercentEncode(entry.Text("vcard"), kUriCharacters)});
    }
    Succeed(rows);
  }

  // Used above its declaration, which C++ allows because the body of a member function sees the
  // whole class.
  static constexpr std::string_view kFigure = "A leader's figure";
  // What has a meaning of its own in an address; "%" too, or an escaped one would be escaped twice.
  static constexpr std::string_view kUriCharacters = ":/?#[]@!$&'()*+,;=%";
};

}  // namespace requests
