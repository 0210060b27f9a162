/*
 * Compiles the values written on one node into JSON, led by the declared type of each field.
 * Fields walks a class and its bases, takes the written or implied value of each field and hands
 * it to Compile, which recurses into records and lists and leaves single values to Scalar. Names
 * of nodes are resolved against the tree and come out as indices. Faults go through Fail, which
 * reports and returns null, so that compiling goes on and one run can show several faults.
 */
#include "pack/field_compiler.h"

#include <fmt/format.h>

namespace pack {
namespace {

using engine::Json;
using engine::Type;
using Kind = Type::Kind;

bool IsReference(const Type& type) { return type.kind == Kind::Node || type.kind == Kind::Component; }

// Fields of other kinds may be absent without a report; they are then left out of the JSON.
bool IsRequired(const engine::Field& field) {
  const Type& type = *field.type;
  return !field.optional && (IsReference(type) || type.kind == Kind::Sprite || type.kind == Kind::Template);
}

// Falls back on the compiler's own name for a type that has no declared class, so that a message
// can still be made.
std::string_view ClassName(const std::type_info& id) {
  const engine::Class* cls = engine::FindClass(id);
  return cls ? cls->name : id.name();
}

}  // namespace

// The null result lets callers write `return Fail(...)`. A base may serve several templates, so
// its path alone would not tell which of them failed.
Json FieldCompiler::Fail(const Place& place, const std::string& message) const {
  if (place.file == Source().place.file) {
    report_.Add(place, "{}", message);
  } else {
    report_.Add(place, "{} (in {})", message, tree_[0].source->key);
  }
  return nullptr;
}

Json FieldCompiler::Fields(const engine::Class& cls, const Value& given) const {
  if (!given.IsMap()) return Fail(given.place, fmt::format("expected a map of the fields of {}", cls.name));
  for (const Value& member : given.items) {
    // A class with `create` also accepts "enabled" without declaring such a field. It is only let
    // through here: the loop below writes declared fields alone.
    if (cls.FindField(member.key) || (cls.create && member.key == "enabled")) continue;
    Fail(member.place, fmt::format("unknown field '{}' of {}", member.key, cls.name));
  }

  Json fields = Json::object();
  // Goes from the class itself up through its bases, so inherited fields are compiled against the
  // same map.
  for (const engine::Class* owner = &cls; owner; owner = owner->Base()) {
    for (const engine::Field& field : owner->fields) {
      const Value* written = given.Find(field.name);
      const Value value = written ? *written : Implied(field, given.place);
      // No second report follows for this field, because Compile returns null for a null value
      // without a word.
      if (value.IsNull() && IsRequired(field)) {
        Fail(value.place, fmt::format("{} needs its field '{}'", cls.name, field.name));
      }
      // Null means absent or faulty, and either way the key is left out.
      if (Json json = Compile(*field.type, value, field.namesOf); !json.is_null()) {
        fields[std::string(field.name)] = std::move(json);
      }
    }
  }
  return fields;
}

Value FieldCompiler::Implied(const engine::Field& field, const Place& place) const {
  const auto nodeNamed = [&](const std::string& suffix) {
    const std::string full = std::string(field.name) + suffix;
    // For a field "m_door" this tries "m_door" and then "door". Several matches count as found
    // here; Reference reports the ambiguity later.
    for (const std::string& name : {full, full.substr(full.starts_with("m_") ? 2 : 0)}) {
      if (!tree_.Resolve(node_, name).empty()) return Value{Value::Kind::Scalar, place, "", name};
    }
    return Value{.place = place};
  };

  if (IsReference(*field.type)) return nodeNamed("");
  Value list{.place = place};
  // Numbers start at 1 and stop at the first gap: with nodes "door1", "door2" and "door4" a field
  // "m_door" binds two. The kind becomes List only once a node is found, so without a match the
  // value stays null.
  while (field.type->kind == Kind::List && IsReference(*field.type->element)) {
    const Value next = nodeNamed(std::to_string(list.items.size() + 1));
    if (next.IsNull()) break;
    list.kind = Value::Kind::List;
    list.items.push_back(next);
  }
  return list;
}

Json FieldCompiler::Compile(const Type& type, const Value& value, std::string_view namesOf) const {
  if (value.IsNull()) return nullptr;
  Json list = Json::array();
  switch (type.kind) {
    case Kind::Vec2: return Numbers(value, 2);
    case Kind::Vec3: return Numbers(value, 3);
    case Kind::Record:
      if (const engine::Class* cls = engine::FindClass(*type.id)) return Fields(*cls, value);
      return Fail(value.place, "the code does not declare this record");
    case Kind::List:
      // A faulty item stays in the list as null, which keeps the later items at their positions.
      // `namesOf` is passed down and so applies to each item.
      for (const Value& item : value.AsList()) list.push_back(Compile(*type.element, item, namesOf));
      return list;
    case Kind::Event:
      for (const Value& item : value.AsList()) {
        // Unlike in a plain list, a faulty listener is dropped.
        if (Json listener = Listener(item); !listener.is_null()) list.push_back(std::move(listener));
      }
      return list;
    default:
      if (!value.IsScalar()) return Fail(value.place, "expected a single value");
      // An empty text passes this check, so a field may name nothing.
      if (!namesOf.empty() && !value.text.empty() && !library_.catalog.Has(namesOf, value.text)) {
        return Fail(value.place, fmt::format("unknown {} '{}'", namesOf, value.text));
      }
      return Scalar(type, value);
  }
}

// T picks the parser and the wording: for the integer types the message asks for a whole number.
template <class T>
Json FieldCompiler::Number(const Value& value) const {
  if (const auto number = ParseNumber<T>(value.text)) return *number;
  return Fail(value.place,
              fmt::format("expected a {}number, not '{}'", std::integral<T> ? "whole " : "", value.text));
}

Json FieldCompiler::Numbers(const Value& value, std::size_t count) const {
  if (!value.IsList() || value.items.size() != count) {
    return Fail(value.place, fmt::format("expected a list of {} numbers", count));
  }
  Json numbers = Json::array();
  for (const Value& item : value.items) {
    // One faulty item makes the whole result null, so a vector never comes out with a gap.
    if (numbers.emplace_back(Number<double>(item)).is_null()) return nullptr;
  }
  return numbers;
}

// Relies on Compile to have ruled out maps, lists and null. Kinds without a case of their own keep
// their text as it stands.
Json FieldCompiler::Scalar(const Type& type, const Value& value) const {
  switch (type.kind) {
    case Kind::Bool:
      if (value.text == "true" || value.text == "false") return value.text == "true";
      return Fail(value.place, fmt::format("expected true or false, not '{}'", value.text));
    case Kind::Int: return Number<int>(value);
    case Kind::Int64: return Number<std::int64_t>(value);
    case Kind::Float:
    case Kind::Double:
    case Kind::Seconds: return Number<double>(value);
    case Kind::Color:
      if (const auto color = engine::Color::Parse(value.text))
        return {color->r, color->g, color->b, color->a};
      return Fail(value.place, fmt::format("expected a colour \"#rrggbb\", not '{}'", value.text));
    case Kind::Enum: return Member(engine::FindEnum(*type.id), value);
    case Kind::Node:
    case Kind::Component: return Reference(type, value);
    case Kind::Sprite:
    case Kind::Template: return Asset(type, value);
    default: return value.text;
  }
}

// The JSON gets the member's number, not its name.
Json FieldCompiler::Member(const engine::Enum* enumeration, const Value& value) const {
  if (!enumeration) return Fail(value.place, "the code does not declare this enumeration");
  if (const auto number = enumeration->ValueOf(value.text)) return *number;
  return Fail(value.place, fmt::format("unknown member '{}' of {}", value.text, enumeration->name));
}

Json FieldCompiler::Asset(const Type& type, const Value& value) const {
  // Generic because sprites and templates come as different types; it needs only a pointer with a
  // `packaged` flag. The result is the asset's name.
  const auto check = [&](std::string_view kind, const auto* asset) -> Json {
    if (!asset) return Fail(value.place, fmt::format("unknown {} '{}'", kind, value.text));
    // A packaged template may be shown before any other bundle is open.
    if (asset->packaged || !Source().packaged) return value.text;
    return Fail(value.place, fmt::format("a packaged template cannot use the {} '{}', which is not packaged",
                                         kind, value.text));
  };
  return type.kind == Kind::Sprite ? check("sprite", library_.art.Find(value.text))
                                   : check("template", library_.templates.Find(value.text));
}

Json FieldCompiler::Reference(const Type& type, const Value& value) const {
  // Exactly one node must match: none is "unknown", two or more are "ambiguous".
  const std::vector<int> found = tree_.Resolve(node_, value.text);
  if (found.size() != 1) {
    return Fail(value.place,
                fmt::format("{} node '{}'", found.empty() ? "unknown" : "ambiguous", value.text));
  }
  if (type.kind == Kind::Component && !tree_[found[0]].Find(*type.id)) {
    return Fail(value.place, fmt::format("the node '{}' has no {}", value.text, ClassName(*type.id)));
  }
  // A component is also given as its node's index, after the check that the node has one of that
  // type.
  return found[0];
}

/// Reads "[Node.]Handler[ argument]".
Json FieldCompiler::Listener(const Value& value) const {
  // Only the first space splits: "door.Open at once" gives the head "door.Open" and the argument
  // "at once".
  const std::size_t space = value.text.find(' ');
  const std::string head = value.text.substr(0, space);
  Value argument{.place = value.place};
  if (space != std::string::npos)
    argument = {Value::Kind::Scalar, value.place, "", value.text.substr(space + 1)};

  // The last dot splits, so that the node's part may itself contain dots: "a.b.Open" looks for
  // "Open" on "a.b".
  const std::size_t dot = head.rfind('.');
  const bool namesNode = dot != std::string::npos;
  const std::string name = namesNode ? head.substr(dot + 1) : head;
  const Json start =
      namesNode ? Reference({Kind::Node}, {.place = value.place, .text = head.substr(0, dot)}) : Json(node_);
  // Reference has already reported the unknown or ambiguous node.
  if (start.is_null()) return nullptr;

  // With a node named, only that node is searched. Otherwise the search climbs from this node
  // through its parents, and the nearest handler of that name wins.
  for (int node = start; node != NodeTree::kNone; node = namesNode ? NodeTree::kNone : tree_[node].parent) {
    for (const NodeTree::Component& component : tree_[node].components) {
      if (const auto* handler = component.cls->FindHandler(name)) {
        return Call(node, *component.cls, *handler, argument);
      }
    }
  }
  return Fail(value.place, fmt::format("unknown handler '{}'", head));
}

Json FieldCompiler::Call(int node, const engine::Class& cls, const engine::Handler& handler,
                         const Value& argument) const {
  // Both sides must agree: an argument is refused where the handler takes none and demanded where
  // it takes one.
  if (argument.IsNull() != (handler.argument == nullptr)) {
    return Fail(argument.place, fmt::format("the handler '{}' takes {} argument", handler.name,
                                            handler.argument ? "an" : "no"));
  }
  Json call = {{"node", node}, {"class", cls.name}, {"handler", handler.name}};
  // The handler's declared argument type leads the compiling, as a field's type does. A faulty
  // argument is reported and leaves null here, while the call itself stays.
  if (handler.argument) call["argument"] = Compile(*handler.argument, argument);
  return call;
}

}  // namespace pack
