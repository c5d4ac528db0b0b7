// How a line of text comes out on the screen, as the game's fonts and the bidirectional rules lay
// it out: what a test of a sentence looks at, rather than the string that was built.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace support {

// Whether `parts` of `line`, each found where it first appears, are drawn in that order from the
// left, each one wholly left of the next. A part's own letters may read either way.
testing::AssertionResult DrawnInOrder(std::string_view line,
                                      const std::vector<std::string_view>& parts);

}  // namespace support
