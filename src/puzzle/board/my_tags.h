// Further tags for a node, beside its one scene tag. They are compared without case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace puzzle {

class MyTags : public engine::Listed<MyTags> {
 public:
  // Among active nodes, in the order they were tagged.
  static std::vector<engine::Node*> FindObjectsWithMyTag(std::string_view tag);
  static engine::Node* FindWithMyTag(std::string_view tag);

  std::vector<std::string> localTagList;
};

struct MyTagsHelperMethods {
  // The node's first.
  static std::optional<std::string> GetTag(const engine::Node& node);
  static bool HasTag(const engine::Node& node, std::string_view tag);
  static void AddTag(engine::Node& node, std::string tag);
  static void RemoveTag(const engine::Node& node, std::string_view tag);
  static void RemoveAllTags(const engine::Node& node);
};

}  // namespace puzzle
