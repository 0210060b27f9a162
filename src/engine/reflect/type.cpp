/*
 * Holds one table of declared classes and one of enums for the whole process, searchable by name
 * or by C++ type. Declarations fill them through the register functions; member lookups then start
 * at a class and climb its bases. A base is kept as a type id and resolved on each use, so classes
 * may register in any order.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Filled before `main` and only read afterwards.
template <class T>
class Registry {
 public:
  // Built on first use, so static initialisers in other source files can register before this
  // file's own have run.
  static Registry& Get() {
    static Registry registry;
    return registry;
  }

  T& Add(T entry) {
    // A type registered twice keeps its first entry. Map nodes never move on a rehash, so the
    // returned reference and the pointers in `byName_` stay valid.
    T& added = byId_.try_emplace(*entry.id, std::move(entry)).first->second;
    byName_.emplace(added.name, &added);
    return added;
  }

  const T* Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }

  const T* Find(const std::type_info& id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &found->second;
  }

 private:
  std::unordered_map<std::type_index, T> byId_;
  std::unordered_map<std::string_view, const T*> byName_;
};

template <class Member>
const Member* FindMember(const Class* cls, std::vector<Member> Class::*members, std::string_view name) {
  // A class's own members are searched before its base's, so a derived one hides its namesake. An
  // undeclared base ends the climb.
  for (; cls; cls = cls->Base()) {
    const auto found = std::ranges::find(cls->*members, name, &Member::name);
    if (found != (cls->*members).end()) return &*found;
  }
  return nullptr;
}

}  // namespace

const Class* Class::Base() const { return baseId ? FindClass(*baseId) : nullptr; }

bool Class::Is(const std::type_info& other) const {
  // Comparing `baseId` directly recognises an immediate base even if that base was never declared.
  return *id == other || (baseId && *baseId == other) || (Base() && Base()->Is(other));
}

// The field may belong to a base; its `in` then needs the object converted through `toBase`.
const Field* Class::FindField(std::string_view field) const {
  return FindMember(this, &Class::fields, field);
}

const Handler* Class::FindHandler(std::string_view handler) const {
  return FindMember(this, &Class::handlers, handler);
}

std::string_view Enum::NameOf(int value) const {
  const auto found = std::ranges::find(members, value, &Member::value);
  return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> Enum::ValueOf(std::string_view member) const {
  const auto found = std::ranges::find(members, member, &Member::name);
  return found == members.end() ? std::nullopt : std::optional(found->value);
}

Class& RegisterClass(Class cls) { return Registry<Class>::Get().Add(std::move(cls)); }
const Enum& RegisterEnum(Enum enumeration) { return Registry<Enum>::Get().Add(std::move(enumeration)); }

const Class* FindClass(std::string_view name) { return Registry<Class>::Get().Find(name); }
const Class* FindClass(const std::type_info& id) { return Registry<Class>::Get().Find(id); }
const Enum* FindEnum(std::string_view name) { return Registry<Enum>::Get().Find(name); }
const Enum* FindEnum(const std::type_info& id) { return Registry<Enum>::Get().Find(id); }

Component* detail::FindComponent(Node& node, const std::type_info& id) {
  for (const auto& owned : node.components()) {
    Component& component = *owned;
    const Class* cls = FindClass(typeid(component));
    // Components of undeclared classes are skipped; the first match in the node's order wins,
    // derived classes included.
    if (cls && cls->Is(id)) return &component;
  }
  return nullptr;
}

}  // namespace engine
