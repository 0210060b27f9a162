#pragma once

#include "engine/app/app.h"

namespace host {

/// What makes an application this game, on any host.
engine::StartUp GameStartUp();

}  // namespace host
