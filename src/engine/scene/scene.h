#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The tree of all nodes, and the calls that the frame loop makes on their components.
class Scene {
 public:
  static Scene& Current();
  Scene();
  ~Scene();

  /// The unnamed node whose children are the top level.
  Node& root() const { return *root_; }

  /// The first active node of that name, or null.
  static Node* Find(std::string_view name);
  /// The first T on an active node, or null.
  template <class T>
  static T* FindComponent() {
    for (T* found : Current().root().GetComponentsInChildren<T>()) {
      if (found->node().IsActiveInHierarchy() && !found->IsDoomed()) return found;
    }
    return nullptr;
  }

  enum class LoadMode { Single, Additive };
  /// Instantiates the packaged template "Scenes/" + `name`. `Single` first destroys what is not persistent.
  static void Load(std::string_view name, LoadMode mode = LoadMode::Single);

  /// Makes `call` on every live, started component, in the order they were created.
  void Broadcast(void (Component::*call)());
  void BroadcastPause(bool paused);
  bool WantsGui() const;
  void StartNewComponents();
  void DestroyDoomedNodes();
  /// Tells every component that the application quits, then destroys all nodes.
  void Quit();

 private:
  friend class Component;
  friend class Node;
  /// A component, and the calls that its kind answers.
  struct Entry {
    Ref<Component> component;
    std::uint8_t calls;
  };
  /// Makes `call` on each component whose kind answers one of `calls`.
  template <class Call>
  void ForEach(std::uint8_t calls, Call call);

  std::unique_ptr<Node> root_;
  std::vector<Entry> components_;
  std::vector<Ref<Node>> doomed_;
  bool hasNewComponents_ = false;
};

}  // namespace engine
