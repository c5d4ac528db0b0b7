#pragma once

#include <map>

#include "engine/scene/node.h"

namespace engine {

// Keeps spare copies of templates, by template name, as inactive children of its own node.
class Pool : public Component {
 public:
  // The pool that everyone shares; it survives changes of scene.
  static Pool& Shared();

  // Adding a name again replaces its template.
  void Add(Template source);
  bool Has(const std::string& name) const { return templates_.contains(name); }

  // An active copy as the last child of `parent`, at its origin, at scale 1 and with no tween.
  // Throws for an unknown name.
  Node& Take(const std::string& name, Node& parent);
  // The same, adding `source` first if its name is new.
  Node& Take(const Template& source, Node& parent);
  // Takes back a copy, whatever it is named by now. Any other node is destroyed.
  void Give(Node& copy);

 private:
  std::map<std::string, Template> templates_;
  std::map<std::string, std::vector<Handle<Node>>> spares_;
};

}  // namespace engine
