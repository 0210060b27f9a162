#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_fwd.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/json/json_fwd.h"
#include "engine/time/time.h"

// What templates, JSON and the packer know about our classes. "engine/reflect/declare.h" fills it in.
namespace engine {

class Component;
class Event;
class Node;

struct Type {
  enum class Kind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    Text,
    Seconds,
    Vec2,
    Vec3,
    Color,
    Enum,
    List,
    Record,
    Node,
    Component,
    Sprite,
    Template,
    Event,
  };
  Kind kind;
  const std::type_info* id = nullptr;  ///< Enum, Record, Component: for `FindEnum` and `FindClass`

  // List
  const Type* element = nullptr;
  std::size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, std::size_t size) = nullptr;
  void* (*at)(void* list, std::size_t index) = nullptr;

  /// Component: points the `Ref` at the node's component of that class.
  void (*bind)(void* ref, Node& node) = nullptr;
};

struct Field {
  std::string_view name;
  const Type* type;
  void* (*in)(void* object);  ///< `object` is of the declaring class
  bool optional = false;      ///< a reference, sprite or template that a template need not give
  std::string_view namesOf;   ///< the kind of thing ("item", "text" ...) that its values name
};

/// An operation that a button, an event or a message can call by name.
struct Handler {
  std::string_view name;
  const Type* argument;  ///< null when it takes none
  void (*call)(Component& component, const Json& argument);
};

/// A component or a record.
struct Class {
  std::string_view name;
  const std::type_info* id;
  const std::type_info* baseId = nullptr;
  void* (*toBase)(void* object) = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;  ///< null for records and abstract components
  bool takesPointer = false;                         ///< it handles clicks or drags
  std::vector<Field> fields;                         ///< its own, without the base's
  std::vector<Handler> handlers;

  const Class* Base() const;
  bool Is(const std::type_info& other) const;
  // These look in the bases too.
  const Field* FindField(std::string_view field) const;
  const Handler* FindHandler(std::string_view handler) const;
};

struct Enum {
  struct Member {
    std::string_view name;
    int value;
  };
  std::string_view name;
  const std::type_info* id;
  std::vector<Member> members;

  /// Empty for a value that is no member.
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view member) const;
};

Class& RegisterClass(Class cls);
const Enum& RegisterEnum(Enum enumeration);

// Null when nothing of that name or type was declared.
const Class* FindClass(std::string_view name);
const Class* FindClass(const std::type_info& id);
const Enum* FindEnum(std::string_view name);
const Enum* FindEnum(const std::type_info& id);

template <class E>
std::string EnumName(E value) {
  return std::string(FindEnum(typeid(E))->NameOf(static_cast<int>(value)));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = FindEnum(typeid(E))->ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class T>
const Type& TypeOf();

namespace detail {

template <class T>
Type Describe(T*) {
  using Kind = Type::Kind;
  if constexpr (std::same_as<T, bool>)
    return {Kind::Bool};
  else if constexpr (std::same_as<T, int>)
    return {Kind::Int};
  else if constexpr (std::same_as<T, std::int64_t>)
    return {Kind::Int64};
  else if constexpr (std::same_as<T, float>)
    return {Kind::Float};
  else if constexpr (std::same_as<T, double>)
    return {Kind::Double};
  else if constexpr (std::same_as<T, std::string>)
    return {Kind::Text};
  else if constexpr (std::same_as<T, Seconds>)
    return {Kind::Seconds};
  else if constexpr (std::same_as<T, Vec2>)
    return {Kind::Vec2};
  else if constexpr (std::same_as<T, Vec3>)
    return {Kind::Vec3};
  else if constexpr (std::same_as<T, Color>)
    return {Kind::Color};
  else if constexpr (std::same_as<T, Ref<Node>>)
    return {Kind::Node};
  else if constexpr (std::same_as<T, SpritePtr>)
    return {Kind::Sprite};
  else if constexpr (std::same_as<T, TemplatePtr>)
    return {Kind::Template};
  else if constexpr (std::same_as<T, Event>)
    return {Kind::Event};
  else {
    static_assert(std::is_class_v<T> || (std::is_enum_v<T> && sizeof(T) == sizeof(int)));
    return {std::is_enum_v<T> ? Kind::Enum : Kind::Record, &typeid(T)};
  }
}

template <class List>
Type DescribeList() {
  return {.kind = Type::Kind::List,
          .element = &TypeOf<typename List::value_type>(),
          .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
          .resize = [](void* list, std::size_t size) { *static_cast<List*>(list) = List(size); },
          .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
}

template <class T>
Type Describe(std::vector<T>*) {
  return DescribeList<std::vector<T>>();
}

/// A list of flags is a deque, because the elements of a `std::vector<bool>` have no address.
template <std::same_as<bool> T>
Type Describe(std::deque<T>*) {
  return DescribeList<std::deque<T>>();
}

Component* FindComponent(Node& node, const std::type_info& id);

template <class T>
requires(!std::same_as<T, Node>) Type Describe(Ref<T>*) {
  return {.kind = Type::Kind::Component, .id = &typeid(T), .bind = [](void* ref, Node& node) {
            *static_cast<Ref<T>*>(ref) = static_cast<T*>(FindComponent(node, typeid(T)));
          }};
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
  static const Type type = detail::Describe(static_cast<T*>(nullptr));
  return type;
}

}  // namespace engine
