#pragma once

#include <string>

#include "core/collections/dictionary.h"

namespace Z_SDK {

/// Labels and values of what every route reports, in order, up to the contact. Main thread only.
TextMap ReportFields(const std::string& contact);
/// The label of the last field, the player's description.
inline constexpr const char* kContentLabel = "内容:";

}  // namespace Z_SDK
