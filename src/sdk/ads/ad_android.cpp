/*
 * Passes advert requests by method name to a native class, through the bridge handle that Init
 * obtains.
 */
#include "sdk/ads/ad_android.h"

#include "core/log/log.h"
#include "core/platform/platform.h"
#include "core/threads/loom.h"

namespace Z_SDK {

AdAndroid* AdAndroid::Init(const std::string& jsonConfig, const std::string& androidJavaClass) {
  javaClass = androidJavaClass;
  if (!Platform::IsRuntimeAndroid()) return nullptr;
  try {
    // Set before "init" is called: if only that call throws, later requests still reach the class.
    androidCall = Bridge::GetClass(javaClass);
    androidCall->Call("init", {jsonConfig});
  } catch (const std::exception& error) {
    Log::e(javaClass, error.what());
  }
  return this;
}

bool AdAndroid::Ask(const char* method) const { return androidCall && androidCall->Call(method).AsBool(); }

void AdAndroid::Call(const char* method) const {
  if (androidCall) androidCall->Call(method);
}

void AdAndroid::Queue(const char* method) const {
  // Captures a copy of the handle but only the pointer to the name, so pass literals.
  if (androidCall) Loom::QueueOnMainThread([cls = androidCall, method] { cls->Call(method); });
}

}  // namespace Z_SDK
