#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The bridge to the platform's own classes, which the host (or a test) supplies by name.
namespace engine {

class NativeObject;
using NativeObjectPtr = std::shared_ptr<NativeObject>;

/// Thrown for an absent class or method, for a value of the wrong type, and by methods that fail.
struct NativeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An argument or a result. Bytes travel as a string.
class NativeValue {
 public:
  using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, NativeObjectPtr>;

  NativeValue() = default;
  NativeValue(bool value) : value_(value) {}
  NativeValue(int value) : value_(std::int64_t{value}) {}
  NativeValue(std::int64_t value) : value_(value) {}
  NativeValue(double value) : value_(value) {}
  NativeValue(const char* value) : value_(std::string(value)) {}
  NativeValue(std::string value) : value_(std::move(value)) {}
  NativeValue(NativeObjectPtr value) : value_(std::move(value)) {}

  bool IsNull() const;
  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsDouble() const;
  std::string AsString() const;      ///< null reads as the empty text
  NativeObjectPtr AsObject() const;  ///< may be null
  const Variant& held() const { return value_; }

  bool operator==(const NativeValue&) const = default;

 private:
  Variant value_;
};

using NativeArgs = std::vector<NativeValue>;

/// Methods by name: an object or a class of the platform, or our side's implementation of a callback
/// interface.
class NativeObject {
 public:
  using Method = std::function<NativeValue(const NativeArgs&)>;
  using Methods = std::map<std::string, Method, std::less<>>;

  static NativeObjectPtr Make(Methods methods) { return std::make_shared<NativeObject>(std::move(methods)); }
  explicit NativeObject(Methods methods) : methods_(std::move(methods)) {}

  NativeValue Call(std::string_view method, const NativeArgs& args = {}) const;

 private:
  Methods methods_;
};

namespace Bridge {

/// Supplies or replaces a class. Its methods are the static ones; "new" is its constructor. Null removes it.
void Register(const std::string& className, NativeObjectPtr cls);
bool HasClass(const std::string& className);
NativeObjectPtr GetClass(const std::string& className);
NativeObjectPtr New(const std::string& className, const NativeArgs& args = {});

/// From any thread: in the next frame the active node of that name receives the message.
void SendMessage(std::string node, std::string handler, std::string argument);
/// The frame loop's call.
void DeliverMessages();

}  // namespace Bridge
}  // namespace engine
