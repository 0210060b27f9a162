#include "host/native/native_classes.h"

#include "host/native/app_utils.h"

namespace host {

void RegisterNativeClasses() { RegisterAppUtils(); }

}  // namespace host
