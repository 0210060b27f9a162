#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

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

  /// The calls of every frame, each as a bit. A kind of component that leaves one as it is here, doing
  /// nothing, is not called for it.
  enum Calls : std::uint8_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kOnGui = 8,
    kWantsGui = 16,
    kPaint = 32,
    kAllCalls = 63,
  };
  /// Whether its kind has its own `call`. A component made otherwise than by `MakeComponent` has them all.
  bool Answers(Calls call) const { return calls_ & call; }

 private:
  friend class Node;
  friend class Scene;
  template <class T>
  friend std::unique_ptr<T> MakeComponent();
  void Refresh();

  Node* node_ = nullptr;
  std::uint8_t calls_ = kAllCalls;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
};

/// The calls that T answers: those that it, or a class between it and `Component`, declares. A name that T
/// uses in some other way, an overload or a hidden member, counts as answered.
template <class T>
constexpr std::uint8_t CallsOf() {
  using C = Component;
  std::uint8_t calls = C::kAllCalls;
  if constexpr (requires { requires std::same_as<decltype(&T::FixedUpdate), void (C::*)()>; })
    calls &= ~C::kFixedUpdate;
  if constexpr (requires { requires std::same_as<decltype(&T::Update), void (C::*)()>; })
    calls &= ~C::kUpdate;
  if constexpr (requires { requires std::same_as<decltype(&T::LateUpdate), void (C::*)()>; })
    calls &= ~C::kLateUpdate;
  if constexpr (requires { requires std::same_as<decltype(&T::OnGui), void (C::*)()>; }) calls &= ~C::kOnGui;
  if constexpr (requires { requires std::same_as<decltype(&T::WantsGui), bool (C::*)() const>; })
    calls &= ~C::kWantsGui;
  if constexpr (requires { requires std::same_as<decltype(&T::Paint), void (C::*)(Painter&)>; })
    calls &= ~C::kPaint;
  return calls;
}

/// A new T that knows which calls of the frame it can skip.
template <class T>
std::unique_ptr<T> MakeComponent() {
  auto component = std::make_unique<T>();
  static_cast<Component&>(*component).calls_ = CallsOf<T>();
  return component;
}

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
