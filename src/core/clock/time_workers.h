#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

/// What the two kinds of time source have in common.
namespace Z_SDK::TimeWorkers {

using Ask = std::function<void(const std::string& source, std::stop_token stop)>;

/// Runs `ask` for each source on a worker of its own, a moment apart so that the requests do not leave at
/// once.
void Launch(std::vector<std::string> sources, Ask ask);
/// For the workers: logs an answer and hands it to the agreement rule.
void Report(std::string_view kind, const std::string& source, std::int64_t time);

}  // namespace Z_SDK::TimeWorkers
