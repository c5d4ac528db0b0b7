/*
 * Finds the piece of a link that names an action, and turns that piece into a key with its
 * parameters. FindActionPiece works on the whole link and ReadLinkAction on the piece it returned.
 * Neither keeps any state, so a link can be read once to test it and again to act on it.
 */
#include "shell/services/links/link_text.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "base/text.h"
#include "records/deep_link_data.h"
#include "state/util/util.h"

namespace shell {
namespace {

using Keys = records::DeepLinkData;

// A value given to one of these is ignored, and the action has no parameters.
constexpr std::array kActionsWithoutValue = {Keys::CHALLENGE_KEY,    Keys::OPEN_CHALLENGE,
                                             Keys::GIVE_LIFE_KEY,    Keys::OPEN_ACHIEVEMENT,
                                             Keys::OPEN_LEADERBOARD, Keys::OPEN_LOGIN_SCREEN};

// The whole text when there is no `mark`, as substr then runs to the end.
std::string_view Before(char mark, std::string_view text) {
  return text.substr(0, text.find(mark));
}

// Empty when there is no `mark`.
std::string_view After(char mark, std::string_view text) {
  const auto place = text.find(mark);
  return place == text.npos ? std::string_view() : text.substr(place + 1);
}

bool HasScheme(std::string_view link) {
  const std::string_view scheme = Before(':', link);
  const auto fits = [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  };
  // Without a ":" the scheme is the whole link, so the sizes are equal and the link is refused. An
  // empty link stops here too, before front() is called on it.
  return scheme.size() < link.size() && std::isalpha(static_cast<unsigned char>(link.front())) &&
         std::ranges::all_of(scheme, fits);
}

}  // namespace

bool IsLinkKey(std::string_view key) {
  // These two have a name, but no link is ever searched for them.
  if (key == Keys::OPEN_SKU_KEY || key == Keys::OPEN_PSTORE_KEY) return false;
  return std::ranges::count(Keys::kAll, key) > 0;
}

std::optional<std::string> FindActionPiece(std::string_view link) {
  const std::string_view query = After('?', Before('#', link));
  if (query.empty() || !HasScheme(link)) return std::nullopt;
  for (const std::string& piece : base::Split(query, '&')) {
    if (IsLinkKey(Before('=', piece))) return piece;
  }
  return std::string(query);
}

std::optional<LinkAction> ReadLinkAction(std::string_view piece) {
  const std::string key(Before('=', piece));
  // The value ends at a second "=": "key=a=b" gives "a". An address that contains "=" or "&" must
  // therefore be percent-encoded.
  const std::string value(Before('=', After('=', piece)));
  if (std::ranges::count(kActionsWithoutValue, key) > 0) return LinkAction{key};
  if (key == Keys::OPEN_STORE_KEY) return LinkAction{key, {value.empty() ? "Gems" : value}};
  if (key == Keys::OPEN_WORLD && !value.empty()) return LinkAction{key, {value}};
  if (key == Keys::OPEN_WVIEW_IN_KEY || key == Keys::OPEN_WVIEW_OUT_KEY) {
    const std::string address = state::Util::DecodeUrl(value);
    // The check is made on the decoded text, which is also what gets opened.
    if (base::IsWebAddress(address)) return LinkAction{key, {address}};
    base::LogWarning("A link names no web page; ignored");
  }
  return std::nullopt;
}

}  // namespace shell
