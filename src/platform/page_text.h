// What can be read of a web page without a browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextBlock {
  enum class Kind { kTitle, kHeading, kParagraph, kListItem };

  Kind kind = Kind::kParagraph;
  std::string text;

  bool operator==(const TextBlock&) const = default;
};

// The text of an HTML page from the top down, without its scripts and styles. Broken markup gives
// what can be made out, and a very long page only its beginning.
std::vector<TextBlock> ReadPageText(std::string_view html);

}  // namespace platform
