#pragma once

#include <memory>
#include <string>

namespace records {

// An encoded picture, shared by everyone who shows it. Null is no picture; an empty one is present.
using ImageBytes = std::shared_ptr<const std::string>;

inline ImageBytes MakeImageBytes(std::string bytes) {
  return std::make_shared<const std::string>(std::move(bytes));
}

}  // namespace records
