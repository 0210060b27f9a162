#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace engine {

class Component;
template <class T>
std::unique_ptr<T> MakeComponent();

/// An object of the scene: a named rectangle with components and children. Later children draw on top.
/// Its local space has the pivot as its origin; world space is the screen, in pixels from the lower left.
class Node final : public Object {
 public:
  /// A new active node: the last child of `parent`, or at the top level.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node() override;

  /// Its tweens and routines stop now; it goes, with its children, at the end of the frame.
  void Destroy();
  /// Not to be called from the node's own components.
  void DestroyNow();

  std::string name;
  std::string tag;  ///< a free label to search by
  /// A top-level node that is persistent survives the loading of a scene.
  bool persistent = false;

  // The anchors mark a part of the parent's rectangle, in fractions of its size. `size` is added to the size
  // of that part, and `position` (the anchored position) leads from it to the pivot.
  Vec2 position;
  Vec2 size;
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float rotation = 0;  ///< degrees, anticlockwise

  struct Placement {
    Rect rect;  ///< in its own space
    Transform toParent;
  };
  Placement PlaceIn(const Rect& parentRect) const;
  Rect LocalRect() const;
  /// The pivot, in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);
  Transform ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse()(world); }
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

  bool active() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Null at the top level.
  Node* parent() const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// Becomes the last child of `parent` (null: the top level), keeping its local placement.
  void SetParent(Node* parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// The names from the top level down, joined by "/".
  std::string Path() const;

  /// Follows a path of child names joined by "/", active or not.
  Node* FindChild(std::string_view path) const;
  /// The first node of that name anywhere below, depth first, active or not.
  Node* FindDescendant(std::string_view wanted) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(MakeComponent<T>()));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }
  /// On this node and everywhere below, depth first, active or not.
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> found;
    Visit([&](const Node& node) {
      if (T* component = node.GetComponent<T>()) found.push_back(component);
    });
    return found;
  }

  /// Calls `visit` for this node and every node below; it must not change the tree.
  template <class Visitor>
  void Visit(Visitor&& visit) const {
    visit(const_cast<Node&>(*this));
    for (const auto& child : children_) child->Visit(visit);
  }

  /// Calls the declared handler of that name on each component that has one. False when none has.
  bool SendMessage(std::string_view handler, const std::string& argument = {});

 private:
  friend class Scene;
  Node() = default;
  Rect ParentRect() const;
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void DoomTree();
  /// Its rectangle, and the map from its own space to the screen.
  Placement PlaceInWorld() const;
  std::vector<Ref<Component>> AllComponents() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
};

}  // namespace engine
