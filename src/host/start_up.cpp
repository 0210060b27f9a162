#include "host/start_up.h"

#include "host/native/native_classes.h"

namespace host {

engine::StartUp GameStartUp() {
  engine::StartUp startUp;
  startUp.beforeFirstScene = {
      RegisterNativeClasses,
  };
  startUp.firstScene = "Main";
  startUp.afterFirstScene = {};
  return startUp;
}

}  // namespace host
