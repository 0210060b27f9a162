#pragma once

#include <string>

#include "pack/field_compiler.h"

namespace pack {

/// The JSON that `engine::Template` reads. What is faulty is reported and left out.
std::string CompileTemplate(const std::string& name, const Library& library, Report& report);

}  // namespace pack
