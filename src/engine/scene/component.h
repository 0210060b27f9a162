#pragma once

#include "engine/base/object.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {

class Collider;
struct HitProbe;
struct Painter;

/// A behaviour of a node. The engine makes the calls below; what they throw is logged.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsLive() const { return live_; }
  /// Shows or hides its whole node.
  void SetActive(bool active) { node_->SetActive(active); }

  /// Once, when its node first is active. The template's fields are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, in its first live frame, before any `Update`.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// After the frame's tweens and routines.
  virtual void LateUpdate() {}
  /// The immediate-mode pass: the place for Dear ImGui calls. Only for components that `WantsGui`.
  virtual void OnGui() {}
  virtual bool WantsGui() const { return false; }
  virtual void OnDisable() {}
  /// Only if `OnCreate` has run.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// Draws, or changes how the rest of its node and the node's children are drawn.
  virtual void Paint(Painter& /*painter*/) {}
  /// Takes part in a hit test in the same way.
  virtual void Probe(HitProbe& /*probe*/) {}

 private:
  friend class Node;
  friend class Scene;
  void Refresh();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
};

/// A parameter that takes a node or any of its components, in whatever way it is held. Throws for null.
class AnyNode {
 public:
  AnyNode(Node& node) : node_(node) {}
  AnyNode(const Component& component) : node_(component.node()) {}
  template <class T>
  AnyNode(const Ref<T>& ref) : AnyNode(*ref) {}
  template <class T>
  AnyNode(T* pointer) : AnyNode(*Ref<T>(pointer)) {}

  Node& operator*() const { return node_; }
  Node* operator->() const { return &node_; }

 private:
  Node& node_;
};

}  // namespace engine
