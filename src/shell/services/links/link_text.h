// Reads the text of a deep link. Anyone can make one, so this is where it is checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct LinkAction {
  std::string key;
  // For the two actions that open a page, the one parameter is a web address.
  std::vector<std::string> parameters;
};

bool IsLinkKey(std::string_view key);
// The query's first piece with a known key, or else the whole query. Nothing without a query, and
// for a link that is not an absolute address.
std::optional<std::string> FindActionPiece(std::string_view link);
// Nothing when the piece asks for something that this game does not do.
std::optional<LinkAction> ReadLinkAction(std::string_view piece);

}  // namespace shell
