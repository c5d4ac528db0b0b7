// A place in the scene: a name, a transform, components and ordered children. A node owns its
// components and children; everything else holds a Handle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Node;

// Makes copies of one thing: a cube, a list row, an effect.
struct Template {
  std::string name;
  // Fills the copy while it is still inactive, so components have their fields before OnCreate.
  std::function<void(Node&)> build;

  explicit operator bool() const { return build != nullptr; }
};

// What a node keeps when it gets another parent.
enum class Keep { kLocal, kWorld };

class Node : public Object {
 public:
  explicit Node(std::string name);
  ~Node();

  std::string name;
  std::string tag;
  // Multiplies down the tree; whatever draws honours it.
  float opacity = 1;

  // The tree.

  Node& AddChild(std::string child_name = {});
  // An inactive child, to be filled and then activated.
  Node& AddInactiveChild(std::string child_name = {});
  // An active copy of `source`, as the last child.
  Node& Instantiate(const Template& source);
  // At the end of the frame, or of the frame in which `delay` has passed.
  void Destroy(Seconds delay = 0s);
  void DestroyChildren();
  // Destroyed, itself or with an ancestor, but still here until the frame ends.
  bool Doomed() const;

  Node* Parent() const { return parent_; }
  void SetParent(Node& parent, Keep keep = Keep::kLocal);
  bool IsWithin(const Node& ancestor) const;  // True for the node itself.
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;  // Throws when out of range.
  // The list changes when a child is added or moved; ChildHandles gives a copy that does not.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  std::vector<Handle<Node>> ChildHandles() const;
  // The first of that name below this node, at any depth, active or not; null when there is none.
  Node* FindChild(std::string_view child_name) const;
  Node& Child(std::string_view child_name) const;  // The same, but throws.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToLast();

  // Activity.

  bool ActiveSelf() const { return active_self_; }
  // Active itself, as are all its ancestors.
  bool Active() const { return active_; }
  // Inside this call every component of the branch is created, and then every one is enabled.
  void SetActive(bool active);

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
  }

  // The first component of that kind, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      auto* found = dynamic_cast<T*>(component.get());
      if (found && !component->removed_) return found;
    }
    return nullptr;
  }

  // The same, but throws.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Find<T>();
    return found ? *found : Add<T>();
  }

  // On this node or the nearest ancestor that has one.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindAbove<T>();
  }

  // On this node or below it, active or not, in tree order.
  template <class T>
  std::vector<T*> FindAllBelow() const {
    std::vector<T*> all;
    for (Component* component : ComponentsOfBranch()) {
      auto* found = dynamic_cast<T*>(component);
      if (found && !component->removed_) all.push_back(found);
    }
    return all;
  }

  template <class T>
  T* FindBelow() const {
    const auto all = FindAllBelow<T>();
    return all.empty() ? nullptr : all.front();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Placement. The setters return the node, so that a builder can chain them.

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 Scale() const { return scale_; }
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalRotation(Quat rotation);
  Node& SetScale(Vec3 scale);
  Node& SetScale(float scale) { return SetScale(Vec3(scale)); }
  // A further turn about the node's own axes.
  Node& Rotate(Quat turn) { return SetLocalRotation(rotation_ * turn); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Node& SetPosition(Vec3 position);
  Node& SetRotation(Quat rotation);
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& WorldMatrix() const;
  float WorldOpacity() const;

  // A camera sees only the layers in its mask. A node is on its parent's unless given its own.
  int Layer() const;
  Node& SetLayer(int layer);

 private:
  friend class Stage;

  static constexpr int kParentsLayer = -1;

  Component& Attach(Component* component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Component*> ComponentsOfBranch() const;
  void CollectComponents(std::vector<Component*>& components) const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void MarkMoved();
  Vec3 WorldScale() const;
  void ExpireBranch();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  mutable bool moved_ = true;
  int layer_ = kParentsLayer;
  bool active_self_ = true;
  bool active_ = true;
  bool doomed_ = false;
};

}  // namespace engine
