#pragma once

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
