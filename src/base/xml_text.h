#pragma once

#include <string>
#include <string_view>

namespace base {

// `text` with U+FFFD for whatever XML cannot hold, even escaped: most control characters, and bytes
// that are not UTF-8. A single one makes a reader refuse the whole document.
std::string FitForXml(std::string_view text);

}  // namespace base
