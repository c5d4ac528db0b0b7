#pragma once

#include <optional>
#include <string>

namespace records {

// Another game that the server advertises.
struct PromotionalGame {
  std::optional<std::string> Name;
  std::optional<std::string> ImageUrl;
  std::optional<std::string> AppLink;
};

}  // namespace records
