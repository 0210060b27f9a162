#pragma once

#include "game/windows/window_manager.h"

/// Opens one of the game's windows, as the code that leads to it would.
#define OPEN_WINDOW(Name) Brisel1::WindowManager::Instance().OpenWindow<Name>(Brisel1::WindowName::Name)
