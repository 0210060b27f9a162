#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

enum class Life : char { Alive, Doomed, Gone };

/// Something that a `Ref` can point at and that can own tweens and routines.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *life_ = Life::Gone; }

  /// Its destruction has been asked for: it can still be read, but nothing that it owns runs any more.
  bool IsDoomed() const { return *life_ != Life::Alive; }

 protected:
  void Doom() { *life_ = Life::Doomed; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle. It reads as null once its target is gone; following it then throws instead of crashing.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? static_cast<const Object*>(target)->life_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && *life_ != Life::Gone ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) ThrowEmptyRef();
    return target;
  }

  /// The target exists and is not about to be destroyed.
  bool IsAlive() const { return life_ && *life_ == Life::Alive; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Life> life_;
};

}  // namespace engine
