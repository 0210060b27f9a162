#pragma once

#include "engine/json/record_json.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"

// A class tells templates and JSON about itself in one block at the top of its .cpp file:
//
//   COMPONENT(Door, Component) {
//     FIELDS(Handle, m_Speed);       // set by the template; a reference among them must be given
//     OPTIONAL_FIELDS(Knocker);      // a reference that may stay empty
//     NAMES_OF("item", m_KeyName);   // texts that the packer checks: item, text, sound, sprite
//     HANDLERS(Btn_Open);            // callable by name, with at most one argument
//   }
//   RECORD(Recipe) { FIELDS(m_Name, m_Count); }
//   ENUM(Depth, Down, Mid, Top);
//
// What is declared must be public: it is the class's interface to its template.

#define COMPONENT(Name, Base) ENGINE_CLASS(Name, Base)
#define RECORD(Name) ENGINE_CLASS(Name, void)
#define DERIVED_RECORD(Name, Base) ENGINE_CLASS(Name, Base)

#define FIELDS(...) ENGINE_EACH(ENGINE_FIELD, (false, ""), __VA_ARGS__)
#define OPTIONAL_FIELDS(...) ENGINE_EACH(ENGINE_FIELD, (true, ""), __VA_ARGS__)
#define NAMES_OF(kind, ...) ENGINE_EACH(ENGINE_FIELD, (true, kind), __VA_ARGS__)
/// A field whose key is not its name in the code.
#define FIELD_AS(key, name) AddField<&Self::name>(key, {false, ""})
#define HANDLERS(...) ENGINE_EACH(ENGINE_HANDLER, , __VA_ARGS__)

#define ENUM(Name, ...)                                         \
  [[maybe_unused]] static const ::engine::Enum& k##Name##Enum = \
      ::engine::RegisterEnum({#Name, &typeid(Name), {ENGINE_EACH(ENGINE_MEMBER, Name, __VA_ARGS__)}})

#define ENGINE_CLASS(Name, Base)                                  \
  namespace {                                                     \
  struct Name##Declaration : ::engine::ClassBuilder<Name, Base> { \
    Name##Declaration() : ClassBuilder(#Name) { Declare(); }      \
    void Declare();                                               \
  } const k##Name##Declaration;                                   \
  }                                                               \
  void Name##Declaration::Declare()

#define ENGINE_FIELD(traits, name) AddField<&Self::name>(#name, FieldTraits traits);
#define ENGINE_HANDLER(unused, name) AddHandler<&Self::name>(#name);
#define ENGINE_MEMBER(Name, name) {#name, static_cast<int>(Name::name)},

// Calls macro(extra, x) for up to 85 arguments x.
#define ENGINE_EACH(macro, extra, ...) ENGINE_RESCAN64(ENGINE_EACH_STEP(macro, extra, __VA_ARGS__))
#define ENGINE_EACH_STEP(macro, extra, first, ...) \
  macro(extra, first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, extra, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_PARENS ()
#define ENGINE_RESCAN64(...) ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(__VA_ARGS__))))
#define ENGINE_RESCAN16(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) __VA_ARGS__

namespace engine {

class ClickHandler;
class DragHandler;

template <class T, class Base>
class ClassBuilder {
 protected:
  using Self = T;
  struct FieldTraits {
    FieldTraits(bool isOptional, const char* kind) : optional(isOptional), namesOf(kind) {}
    bool optional;
    const char* namesOf;
  };

  explicit ClassBuilder(std::string_view name) : class_(RegisterClass({name, &typeid(T)})) {
    if constexpr (!std::is_void_v<Base>) {
      class_.baseId = &typeid(Base);
      class_.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }
    if constexpr (std::derived_from<T, Component> && std::default_initializable<T>) {
      class_.create = []() -> std::unique_ptr<Component> { return MakeComponent<T>(); };
    }
    class_.takesPointer = std::is_convertible_v<T*, ClickHandler*> || std::is_convertible_v<T*, DragHandler*>;
  }

  template <auto Member>
  void AddField(std::string_view name, FieldTraits traits) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    const auto in = [](void* object) -> void* { return &(static_cast<T*>(object)->*Member); };
    class_.fields.push_back({name, &TypeOf<Value>(), in, traits.optional, traits.namesOf});
  }

  template <auto Method>
  void AddHandler(std::string_view name) {
    if constexpr (std::is_invocable_v<decltype(Method), T&>) {
      const auto call = [](Component& self, const Json&) { (static_cast<T&>(self).*Method)(); };
      class_.handlers.push_back({name, nullptr, call});
    } else {
      using Argument = decltype(ArgumentOf(Method));
      const auto call = [](Component& self, const Json& json) {
        Argument argument{};
        ReadValue(TypeOf<Argument>(), &argument, json);
        (static_cast<T&>(self).*Method)(argument);
      };
      class_.handlers.push_back({name, &TypeOf<Argument>(), call});
    }
  }

 private:
  template <class Result, class Owner, class Argument>
  static std::remove_cvref_t<Argument> ArgumentOf(Result (Owner::*)(Argument));

  Class& class_;
};

}  // namespace engine
