/*
 * Keeps the native classes, by name, and the queue of messages for nodes in one run-local object,
 * and reaches both under its mutex. Calls go through an object's table of methods, and a standard
 * exception from a method comes out as a NativeError. SendMessage merely queues; DeliverMessages
 * later empties the queue and looks up the nodes in the scene.
 */
#include "engine/bridge/bridge.h"

#include <mutex>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class T, class Variant>
const T& Expect(const Variant& value, const char* what) {
  // Matches the held type exactly and converts nothing, so AsInt throws for a double.
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw NativeError(std::string("The native value is not ") + what);
}

struct Message {
  std::string node, handler, argument;
};

struct Platform {
  std::mutex mutex;
  std::map<std::string, NativeObjectPtr> classes;
  std::vector<Message> messages;
};

// The result is returned by value, so nothing refers into the tables once the lock is released.
template <class Use>
auto WithPlatform(Use use) {
  Platform& platform = RunLocal<Platform>();
  const std::scoped_lock lock(platform.mutex);
  return use(platform);
}

NativeObjectPtr FindNativeClass(const std::string& className) {
  // An unknown name gets a null entry, which reads as absent, like a class that was removed with
  // null.
  return WithPlatform([&](Platform& platform) { return platform.classes[className]; });
}

}  // namespace

// Both the empty value and a null object pointer count as null.
bool NativeValue::IsNull() const { return value_.index() == 0 || *this == NativeObjectPtr(); }
bool NativeValue::AsBool() const { return Expect<bool>(value_, "a flag"); }
std::int64_t NativeValue::AsInt() const { return Expect<std::int64_t>(value_, "a whole number"); }

double NativeValue::AsDouble() const {
  // A whole number passes as a double, but not the other way round.
  if (std::holds_alternative<std::int64_t>(value_)) return static_cast<double>(AsInt());
  return Expect<double>(value_, "a number");
}

std::string NativeValue::AsString() const { return IsNull() ? "" : Expect<std::string>(value_, "a text"); }
NativeObjectPtr NativeValue::AsObject() const {
  return IsNull() ? nullptr : Expect<NativeObjectPtr>(value_, "an object");
}

NativeValue NativeObject::Call(std::string_view method, const NativeArgs& args) const {
  const auto found = methods_.find(method);
  if (found == methods_.end()) throw NativeError("No native method " + std::string(method));
  try {
    return found->second(args);
  } catch (const std::exception& error) {
    // The message is kept, but the exception's original type is lost.
    throw NativeError(error.what());
  }
}

namespace Bridge {

void Register(const std::string& className, NativeObjectPtr cls) {
  // The swap leaves the replaced class in the parameter, so it is released after the lock; its
  // destructor may then use the bridge without deadlock.
  WithPlatform([&](Platform& platform) { platform.classes[className].swap(cls); });
}

bool HasClass(const std::string& className) { return FindNativeClass(className) != nullptr; }

NativeObjectPtr GetClass(const std::string& className) {
  NativeObjectPtr cls = FindNativeClass(className);
  if (!cls) throw NativeError("No native class " + className);
  return cls;
}

NativeObjectPtr New(const std::string& className, const NativeArgs& args) {
  return GetClass(className)->Call("new", args).AsObject();
}

void SendMessage(std::string node, std::string handler, std::string argument) {
  WithPlatform([&](Platform& platform) {
    platform.messages.push_back({std::move(node), std::move(handler), std::move(argument)});
  });
}

void DeliverMessages() {
  // The queue is moved out under the lock and delivered outside it. A handler can therefore send
  // messages itself; they wait for the next call.
  for (const Message& message :
       WithPlatform([](Platform& platform) { return std::move(platform.messages); })) {
    Node* node = Scene::Find(message.node);
    // A message without a receiver is dropped, not tried again.
    if (!node || !node->SendMessage(message.handler, message.argument)) {
      LogWarning("Nobody received the message " + message.handler + " for " + message.node);
    }
  }
}

}  // namespace Bridge
}  // namespace engine
