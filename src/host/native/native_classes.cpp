#include "host/native/native_classes.h"

namespace host {

void RegisterNativeClasses() {}

}  // namespace host
