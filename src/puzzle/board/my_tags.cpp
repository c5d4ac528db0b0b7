/*
 * Keeps a list of further tags in a component that is added with a node's first tag and taken off
 * by RemoveAllTags. Searches go through the listed components, so a node without one costs
 * nothing.
 */
#include "puzzle/board/my_tags.h"

#include <algorithm>

#include "base/text.h"

namespace puzzle {
namespace {

// The predicate holds only a view, so the tag's text must outlive it; here it is used up within
// the calling statement.
auto Equals(std::string_view tag) {
  return [tag](const std::string& held) { return base::EqualsIgnoreCase(held, tag); };
}

}  // namespace

std::vector<engine::Node*> MyTags::FindObjectsWithMyTag(std::string_view tag) {
  std::vector<engine::Node*> found;
  for (const MyTags* tags : All()) {
    if (std::ranges::any_of(tags->localTagList, Equals(tag))) found.push_back(&tags->node());
  }
  return found;
}

engine::Node* MyTags::FindWithMyTag(std::string_view tag) {
  const auto found = FindObjectsWithMyTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::optional<std::string> MyTagsHelperMethods::GetTag(const engine::Node& node) {
  const auto* tags = node.Find<MyTags>();
  if (!tags || tags->localTagList.empty()) return std::nullopt;
  // This is a copy, so it stays valid when the node's tags are cleared afterwards.
  return tags->localTagList.front();
}

bool MyTagsHelperMethods::HasTag(const engine::Node& node, std::string_view tag) {
  const auto* tags = node.Find<MyTags>();
  return tags && std::ranges::any_of(tags->localTagList, Equals(tag));
}

void MyTagsHelperMethods::AddTag(engine::Node& node, std::string tag) {
  // A tag that differs only in case counts as held and is not added again.
  if (!HasTag(node, tag)) node.GetOrAdd<MyTags>().localTagList.push_back(std::move(tag));
}

void MyTagsHelperMethods::RemoveTag(const engine::Node& node, std::string_view tag) {
  if (auto* tags = node.Find<MyTags>()) std::erase_if(tags->localTagList, Equals(tag));
}

void MyTagsHelperMethods::RemoveAllTags(const engine::Node& node) {
  auto* tags = node.Find<MyTags>();
  if (!tags) return;
  // The component stays listed until the frame ends, and its cube may be used again before that.
  tags->localTagList.clear();
  tags->Remove();
}

}  // namespace puzzle
