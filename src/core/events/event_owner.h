#pragma once

#include <concepts>
#include <cstddef>

#include "core/namespaces.h"
#include "engine/base/object.h"

namespace Zelvik {

/// Who registered a listener: any object, given by its address. A node or a component takes its listeners
/// with it; any other owner must remove them before it goes.
class EventOwner {
 public:
  EventOwner(std::nullptr_t) {}
  template <class T>
  EventOwner(const T* owner) : address_(owner) {
    if constexpr (std::derived_from<T, Object>) {
      address_ = object_ = static_cast<const Object*>(owner);
      watched_ = true;
    }
  }

  bool Exists() const { return watched_ ? object_.get() != nullptr : address_ != nullptr; }
  bool operator==(const EventOwner& other) const { return address_ == other.address_; }

 private:
  const void* address_ = nullptr;
  Ref<const Object> object_;
  bool watched_ = false;
};

}  // namespace Zelvik
