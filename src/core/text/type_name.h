#pragma once

#include <string>
#include <typeinfo>

#include "core/namespaces.h"

namespace Zelvik {

/// The name of a class without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Zelvik
