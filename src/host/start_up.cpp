#include "host/start_up.h"

#include "core/clock/get_server_time.h"
#include "host/native/native_classes.h"

namespace host {

engine::StartUp GameStartUp() {
  engine::StartUp startUp;
  startUp.beforeFirstScene = {
      RegisterNativeClasses,
  };
  startUp.firstScene = "Main";
  startUp.afterFirstScene = {
      Z_SDK::GetServerTime::OnBeforeSceneLoadRuntimeMethod,
  };
  return startUp;
}

}  // namespace host
