/*
 * Turns HTML into a flat list of text blocks. libxml2 builds a tree, and Reader walks it depth
 * first, collecting text in one line that it closes whenever a block element begins or ends.
 */
#include "platform/page_text.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "base/text.h"

namespace platform {
namespace {

using Kind = TextBlock::Kind;

// Every block becomes a label, and all of them are laid out in every frame.
constexpr std::size_t kMostBlocks = 300;
constexpr std::size_t kLongestBlock = 2000;
constexpr std::size_t kLongestPage = 1 << 20;

bool IsAnyOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, tag) != tags.end();
}

std::string_view TextOf(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Nothing for an element that stays within its line.
std::optional<Kind> BlockKindOf(std::string_view tag, Kind around) {
  if (tag == "h1") return Kind::kTitle;
  if (IsAnyOf(tag, {"h2", "h3", "h4", "h5", "h6", "dt", "summary"})) return Kind::kHeading;
  if (tag == "li") return Kind::kListItem;
  if (IsAnyOf(tag, {"p", "div", "br", "hr", "tr", "dd", "pre", "blockquote", "section", "article",
                    "header", "footer", "nav", "body"})) {
    // These break the line but keep the surrounding kind, so a paragraph inside a list item is
    // still a list item. With "body" among them, loose text at the end of the page is closed too.
    return around;
  }
  return std::nullopt;
}

class Reader {
 public:
  // The parser limits how deep elements nest.
  void Read(const xmlNode* first, Kind kind) {
    for (const xmlNode* node = first; node; node = node->next) {
      if (node->type == XML_TEXT_NODE) Append(TextOf(node->content));
      if (node->type != XML_ELEMENT_NODE) continue;
      const std::string_view tag = TextOf(node->name);
      if (IsAnyOf(tag, {"head", "script", "style", "template", "svg"})) continue;

      const auto own_kind = BlockKindOf(tag, kind);
      // Text before a nested block belongs to the outer kind: "one<h2>two</h2>three" in a div
      // gives a paragraph, a heading and a paragraph.
      if (own_kind) EndBlock(kind);
      Read(node->children, own_kind.value_or(kind));
      if (own_kind) EndBlock(*own_kind);
      // Keeps neighbouring table cells apart, as in "1 2" and not "12".
      if (IsAnyOf(tag, {"td", "th"})) Append(" ");
    }
  }

  std::vector<TextBlock> blocks;

 private:
  // Any run of white space is one blank.
  void Append(std::string_view text) {
    for (const char byte : text) {
      // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative and
      // count as blanks.
      if (static_cast<unsigned char>(byte) > ' ') {
        line_ += byte;
      } else if (!line_.ends_with(' ')) {
        line_ += ' ';
      }
    }
  }

  void EndBlock(Kind kind) {
    const std::string_view text = base::Trim(line_);
    if (!text.empty() && blocks.size() < kMostBlocks) {
      blocks.push_back({kind, base::Shorten(text, kLongestBlock, kLongestBlock, "...")});
    }
    // Cleared even when the block was empty or over the limit, or its text would run into the next
    // one.
    line_.clear();
  }

  std::string line_;
};

}  // namespace

std::vector<TextBlock> ReadPageText(std::string_view html) {
  html = html.substr(0, kLongestPage);
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> page(
      htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
      xmlFreeDoc);
  Reader reader;
  if (page) reader.Read(page->children, Kind::kParagraph);
  // A member is not moved from on return by itself; without std::move the list would be copied.
  return std::move(reader.blocks);
}

}  // namespace platform
