#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace challenges {

// The rows of a short list, each known by its name. A row keeps its place for as long as it lives,
// so that a new answer from the server moves nothing under the player's finger.
class NamedRows {
 public:
  engine::Template row_template;
  engine::Handle<engine::Node> Container;

  // A new last row when there is none of that name.
  engine::Node& Named(const std::string& name);
  engine::Node* Find(const std::string& name) const;
  void KeepOnly(const std::set<std::string>& names);
  void Clear() { KeepOnly({}); }
  bool Empty() const { return rows_.empty(); }

 private:
  std::vector<engine::Handle<engine::Node>> rows_;
};

}  // namespace challenges
