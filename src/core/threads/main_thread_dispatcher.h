#pragma once

#include <functional>
#include <future>

#include "core/namespaces.h"
#include "engine/base/action.h"

/// A queue that any thread fills and that the main thread drains in every frame.
namespace Zelvik::MainThreadDispatcher {

/// The start-up hook, for before the first scene.
void InitializeOnLoad();
void EnsureDispatcherComponentExists();

/// From any thread. What a worker queues while the application quits is dropped.
void Enqueue(Action action);
/// Starts `asyncAction` on the main thread. When the operation that it began has ended, the result is true
/// or its failure; a cancelled operation shows as a broken promise.
std::future<bool> EnqueueAsync(std::function<std::future<void>()> asyncAction);

/// Runs actions until none is left, also those added meanwhile. What one throws is logged.
void ProcessQueue();
/// For tools: drains the queue while no application runs.
void EditorUpdate();

}  // namespace Zelvik::MainThreadDispatcher
