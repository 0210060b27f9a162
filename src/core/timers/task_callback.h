#pragma once

#include <any>
#include <concepts>
#include <memory>

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/base/object.h"

namespace Zelvik {

/// An action that can be recognised again. Two callbacks `{this, &Mgr::OnTimeOut}` are equal when they name
/// the same method of the same object; one made from a lambda equals only its own copies.
class TaskCallback {
 public:
  TaskCallback() = default;

  template <std::convertible_to<Action> Call>
  TaskCallback(Call call) : action_(std::make_shared<Action>(std::move(call))) {}

  /// The method of a component is not called once the component is gone.
  template <class T>
  TaskCallback(T* object, void (T::*method)()) : object_(object), method_(method) {
    using Handle = std::conditional_t<std::derived_from<T, Object>, Ref<T>, T*>;
    action_ = std::make_shared<Action>([handle = Handle(object), method] {
      if (T* target = handle) (target->*method)();
    });
    isSameMethod_ = [](const std::any& a, const std::any& b) {
      using Method = void (T::*)();
      return a.type() == b.type() && std::any_cast<Method>(a) == std::any_cast<Method>(b);
    };
  }

  explicit operator bool() const { return action_ && *action_; }
  void Invoke() const { (*action_)(); }

  bool operator==(const TaskCallback& other) const {
    if (!object_) return action_ == other.action_;
    return object_ == other.object_ && isSameMethod_(method_, other.method_);
  }

 private:
  std::shared_ptr<Action> action_;
  const void* object_ = nullptr;
  std::any method_;
  bool (*isSameMethod_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace Zelvik
