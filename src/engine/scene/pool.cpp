/*
 * Lends out copies of templates and takes them back for reuse. Take prefers a spare parked under
 * the pool's own node and builds a copy only when none is left. Give switches a copy off, parks it
 * and lists it under the name that Origin recorded at building, so renaming a copy does no harm.
 */
#include "engine/scene/pool.h"

#include "engine/motion/tween.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

// Remembers which template a copy came from.
struct Origin : Component {
  explicit Origin(std::string name) : name(std::move(name)) {}

  std::string name;
};

}  // namespace

Pool& Pool::Shared() {
  static Handle<Pool> shared;
  if (!shared) shared = KeptRoot().AddChild("Pool").Add<Pool>();
  return *shared;
}

void Pool::Add(Template source) {
  // The slot is looked up before the move, which may empty source.name.
  Template& slot = templates_[source.name];
  slot = std::move(source);
}

Node& Pool::Take(const std::string& name, Node& parent) {
  const Template& source = templates_.at(name);
  auto& spares = spares_[name];
  // A copy that gave itself back while being given back is listed twice, and may be out already.
  std::erase_if(spares, [this](const auto& spare) {
    return !spare || spare->Doomed() || spare->Parent() != &node();
  });

  Node& copy = spares.empty() ? parent.AddInactiveChild(name) : *spares.back();
  if (spares.empty()) {
    source.build(copy);
    copy.Add<Origin>(name);
  } else {
    spares.pop_back();
    // A spare comes back as its last user left it, so what Take promises is reset here, while the
    // copy is still inactive.
    motion::StopTweens(copy);
    copy.name = name;
    copy.opacity = 1;
    copy.SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation).SetScale(1).SetParent(parent);
  }
  copy.SetActive(true);
  return copy;
}

Node& Pool::Take(const Template& source, Node& parent) {
  if (!Has(source.name)) Add(source);
  return Take(source.name, parent);
}

void Pool::Give(Node& copy) {
  if (copy.Parent() == &node()) return;
  copy.SetActive(false);
  const auto* origin = copy.Find<Origin>();
  if (!origin || copy.Doomed()) return copy.Destroy();
  copy.SetParent(node());
  spares_[origin->name].emplace_back(copy);
}

}  // namespace engine
