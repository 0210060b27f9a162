#pragma once

// The whole toolbox `Z_SDK::Tools`.
#include "core/clock/calendar.h"
#include "core/platform/channel.h"
#include "core/scene/colors.h"
#include "core/tools/device_tools.h"
#include "core/tools/encoding_tools.h"
#include "core/tools/random_tools.h"
#include "core/tools/time_text.h"
