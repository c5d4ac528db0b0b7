/*
 * Turns each contacts push into one page of friends and raises it with an end flag. Nothing is
 * kept between pushes, so a subscriber must join the pages itself.
 */
#pragma once

#include <vector>

#include "base/received_text.h"
#include "base/unicode.h"
#include "records/friend_info.h"
#include "requests/listener_task.h"

namespace session {

// Hears each page of the friend list, and whether it is the last.
class FriendsInfoTask : public requests::Listener<std::vector<records::FriendInfo>, bool> {
 public:
  static constexpr std::string_view kNamespace = "vonsk:game:contacts";

  explicit FriendsInfoTask(xmpp::Task& parent)
      : Listener(parent, {.ns = kNamespace, .raises = requests::PushKind::kAnyType}) {}

 private:
  void ReadPush(requests::Reader query) override {
    std::vector<records::FriendInfo> page;
    for (const requests::Reader entry : query.Children("friend")) {
      page.push_back({.name_ = base::ReceivedName(entry.Text("name")),
                      .fbId_ = entry.Text("fb_id"),
                      .jabberId_ = entry.Text("jabber_id"),
                      .vcardhash_ = entry.Text("vcard"),
                      .Status = entry.Text("status"),
                      .Gender = records::GenderParser::GetGenderFromString(entry.Text("gender"))});
      // Money goes through its setter, so it is filled in after the entry is in the page.
      page.back().SetMoney(entry.Shown("money", base::kLongestFigure, "A friend's gems"));
    }
    // The flag depends on the "end" child alone: two friends without it give a page of two and
    // false, while "end" with no friends gives an empty page and true.
    OnReceived.Raise(page, static_cast<bool>(query.Child("end")));
  }
};

}  // namespace session
