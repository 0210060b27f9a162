#pragma once

#include <functional>
#include <stop_token>

#include "core/namespaces.h"

/// The threads of this run. Quitting asks them all to stop and joins them, so a job that can take long
/// watches its token.
namespace Zelvik::Workers {

using Job = std::function<void(std::stop_token)>;

/// Runs `job` on a thread of its own; what it throws is logged. Serves any thread. After `StopAll` the job is
/// dropped.
void Start(Job job);

/// Whether the calling thread is a worker that has been asked to stop.
bool IsStopping();

/// A job that has not ended a second after it was asked to is left behind, with a warning.
void StopAll();

}  // namespace Zelvik::Workers
