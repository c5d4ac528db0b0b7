/*
 * Cuts a byte stream into tags and texts and prints each on its own line, indented by depth.
 * Append collects bytes in pending_ and hands each finished piece to Tag or Text, in stream order.
 * Tag moves the nesting and switches the hiding of texts on and off; Text and Indent only read
 * that state, so pieces must arrive in order.
 */
#include "xmpp/messenger/debug_log.h"

#include <array>

namespace xmpp {
namespace {

constexpr int kNestStep = 2;
// The elements whose texts carry credentials or the device's token.
constexpr std::array kLoginElements{std::string_view("auth"), std::string_view("vonskauth")};

bool EndsName(char c) { return c <= ' ' || c == '>' || c == '/'; }

bool IsLoginTag(std::string_view tag) {
  for (const std::string_view name : kLoginElements) {
    // The size test keeps the index of the character after the name in range. That character must
    // end the name, so "<authx>" is no match, and "<auth>" counts only when it carries a
    // mechanism.
    if (tag.size() > name.size() + 1 && tag.substr(1, name.size()) == name &&
        EndsName(tag[name.size() + 1])) {
      return name != "auth" || tag.find("mechanism") != std::string_view::npos;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> DebugLog::Direction::Append(std::string_view bytes) {
  pending_ += bytes;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const char c = pending_[i];
    if (c == '>') {
      const std::string_view piece = std::string_view(pending_).substr(start, i + 1 - start);
      if (piece.front() == '<') {
        Tag(piece, lines);
      } else {
        Text(piece, lines);
      }
      start = i + 1;
    } else if (c == '<' && start < i) {
      // A text is known to be finished only when the next '<' arrives. The start < i test avoids
      // an empty text between two adjacent tags.
      Text(std::string_view(pending_).substr(start, i - start), lines);
      start = i;
    }
  }
  // Keeps the unfinished tail, which the next call scans again from its first byte.
  pending_.erase(0, start);
  return lines;
}

void DebugLog::Direction::Tag(std::string_view tag, std::vector<std::string>& lines) {
  const bool closing = tag.size() > 1 && tag[1] == '/';
  const bool empty = !closing && tag.size() > 2 && tag[tag.size() - 2] == '/';
  if (closing) {
    nest_ -= kNestStep;
    // With a login tag opened at nesting 3, an inner element closes back to 5 and the hiding
    // stays; the login's own closing tag returns to 3 and ends it.
    if (censor_from_ > 0 && nest_ <= censor_from_) censor_from_ = 0;
  }
  lines.push_back(Indent() + std::string(tag));
  if (closing || empty) return;
  if (censor_from_ == 0 && IsLoginTag(tag)) censor_from_ = nest_;
  nest_ += kNestStep;
}

void DebugLog::Direction::Text(std::string_view text, std::vector<std::string>& lines) {
  lines.push_back(Indent() + std::string(censor_from_ > 0 ? kRemoved : text));
}

std::string DebugLog::Direction::Indent() const {
  return std::string(nest_ > 1 ? nest_ - 1 : 0, ' ');
}

}  // namespace xmpp
