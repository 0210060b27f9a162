#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the two kinds of time source have in common.
namespace Z_SDK::TimeWorkers {

using Starter = void (*)(const std::string& source);

/// Starts the sources a moment apart, so that their requests do not leave at once.
void Launch(std::vector<std::string> sources, Starter start);

// For the workers.
/// The name that debuggers show, as far as the system has room for it.
void NameThisThread(const std::string& name);
/// Logs an answer and hands it to the agreement rule.
void Report(std::string_view kind, const std::string& source, std::int64_t time);

}  // namespace Z_SDK::TimeWorkers
