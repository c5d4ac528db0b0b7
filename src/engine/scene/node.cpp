/*
 * Keeps the scene tree: who owns whom, what is active, and where things are. SetActive and
 * SetParent both end in RefreshActivity, which settles the flags of the whole branch before it
 * runs any component's callbacks. Placement is lazy: the setters mark the branch through
 * MarkMoved, and WorldMatrix rebuilds a matrix when it is next asked for. Destroy frees nothing
 * itself but queues the node with the current Stage.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "base/type_name.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string child_name) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(child_name)));
  child.parent_ = this;
  // Copying the flag is enough, without RefreshActivity, as the new child has no components yet.
  child.active_ = active_;
  return child;
}

Node& Node::AddInactiveChild(std::string child_name) {
  Node& child = AddChild(std::move(child_name));
  child.SetActive(false);
  return child;
}

Node& Node::Instantiate(const Template& source) {
  Node& copy = AddInactiveChild(source.name);
  source.build(copy);
  copy.SetActive(true);
  return copy;
}

void Node::Destroy(Seconds delay) {
  if (doomed_) return;
  // A delayed call leaves doomed_ false, so Doomed() does not report it and a later immediate
  // Destroy still goes through. Once doomed_ is set, further calls do nothing.
  doomed_ = delay <= 0s;
  Stage::Current().doomed_nodes_.push_back({this, Time().now + delay.count()});
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Node::Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }

void Node::SetParent(Node& parent, Keep keep) {
  if (parent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be its own ancestor");
  if (&parent == parent_) return;
  // These are worked out through the old parent, so they must be read before Detach.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  MarkMoved();
  if (keep == Keep::kWorld) {
    SetPosition(position).SetRotation(rotation);
    const Vec3 above = parent.WorldScale();
    // Divides axis by axis: a world scale of 3 under a parent of 2 becomes a local 1.5. Under a
    // parent scaled to nothing the local scale stays as it was.
    if (std::abs(above.x * above.y * above.z) > kTiny) SetScale(scale / above);
  }
  // Last, so that callbacks find the node already in its new place.
  RefreshActivity();
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// node; the caller must store it and set parent_ again.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
  if (index >= 0 && index < ChildCount()) return *children_[index];
  throw std::out_of_range("\"" + name + "\" has no child " + std::to_string(index));
}

std::vector<Handle<Node>> Node::ChildHandles() const {
  std::vector<Handle<Node>> handles;
  for (const auto& child : children_) handles.emplace_back(*child);
  return handles;
}

Node* Node::FindChild(std::string_view child_name) const {
  for (const auto& child : children_) {
    if (child->name == child_name) return child.get();
  }
  // Reached only after every direct child has failed, so a direct child wins over a deeper node in
  // an earlier branch.
  for (const auto& child : children_) {
    if (Node* found = child->FindChild(child_name)) return found;
  }
  return nullptr;
}

Node& Node::Child(std::string_view child_name) const {
  if (Node* found = FindChild(child_name)) return *found;
  throw std::out_of_range("\"" + name + "\" has no child \"" + std::string(child_name) + "\"");
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  Node& parent = *parent_;
  auto self = Detach();
  // Counted after Detach, so the largest index means the end of the list: of three children two
  // remain, and MoveToLast's 3 becomes 2.
  index = std::clamp(index, 0, parent.ChildCount());
  parent.children_.insert(parent.children_.begin() + index, std::move(self));
  parent_ = &parent;
}

void Node::MoveToLast() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::SetActive(bool active) {
  active_self_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // Nothing is freed before the frame ends, so these stay valid whatever the callbacks do.
  std::vector<Component*> affected;
  MarkActivity(affected);
  if (active_) {
    for (Component* component : affected) component->Create();
  } else {
    for (Component* component : affected) component->StopAllRoutines();
  }
  for (Component* component : affected) component->Refresh();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  // No change here means none below, so the branch is skipped. A child whose active_self_ is false
  // thus stays inactive when its parent is activated.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->MarkActivity(affected);
}

Component& Node::Attach(Component* component) {
  components_.emplace_back(component);
  // Set before Create, as callbacks may use node().
  component->node_ = this;
  component->Create();
  component->Refresh();
  return *component;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error("\"" + name + "\" has no " + base::TypeName(type));
}

std::vector<Component*> Node::ComponentsOfBranch() const {
  std::vector<Component*> components;
  CollectComponents(components);
  return components;
}

void Node::CollectComponents(std::vector<Component*>& components) const {
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(components);
}

void Node::ExpireBranch() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireBranch();
}

Node& Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
  return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
  // Keeps repeated Rotate calls from drifting away from unit length, which Compose relies on for a
  // pure rotation.
  rotation_ = glm::normalize(rotation);
  MarkMoved();
  return *this;
}

Node& Node::SetScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
  return *this;
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Node& Node::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  const Mat4& above = parent_->WorldMatrix();
  // Under a parent shrunk to nothing every place is the same place.
  if (std::abs(glm::determinant(above)) < kTiny) return *this;
  return SetLocalPosition(glm::inverse(above) * Vec4(position, 1));
}

Node& Node::SetRotation(Quat rotation) {
  // Takes the parent's turn out first: for yaw 120 under a parent at yaw 90, the local yaw is 30.
  return SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const {
  if (moved_) {
    world_ = Compose(position_, rotation_, scale_);
    // The parent is brought up to date first, so an unmarked node has only unmarked ancestors;
    // MarkMoved's early return rests on this.
    if (parent_) world_ = parent_->WorldMatrix() * world_;
    moved_ = false;
  }
  return world_;
}

void Node::MarkMoved() {
  // Below a marked node every node is marked already.
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

float Node::WorldOpacity() const { return parent_ ? parent_->WorldOpacity() * opacity : opacity; }

int Node::Layer() const {
  // The nearest layer set on the way up wins; where none is set, it is 0.
  if (layer_ != kParentsLayer) return layer_;
  return parent_ ? parent_->Layer() : 0;
}

Node& Node::SetLayer(int layer) {
  layer_ = layer;
  return *this;
}

}  // namespace engine
