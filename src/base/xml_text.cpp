/*
 * Swaps what XML cannot hold for U+FFFD, working on decoded code points rather than on bytes.
 */
#include "base/xml_text.h"

#include <algorithm>

#include "base/text.h"

namespace base {
namespace {

bool IsPrintableAscii(char byte) { return byte >= ' ' && byte <= '~'; }

bool IsForbidden(char32_t c) {
  if (c < U' ') return c != U'\t' && c != U'\n' && c != U'\r';
  return c == U'\xFFFE' || c == U'\xFFFF';
}

}  // namespace

std::string FitForXml(std::string_view text) {
  // A tab or a newline fails this test too, and takes the longer way round unchanged.
  if (std::ranges::all_of(text, IsPrintableAscii)) return std::string(text);
  std::u32string characters = DecodeUtf8(text);
  std::ranges::replace_if(characters, IsForbidden, U'\uFFFD');
  return EncodeUtf8(characters);
}

}  // namespace base
