/*
 * Queues calls for a native plugin and runs them in order when `Drain` is called. A call that must
 * wait for an answer sets `awaitingAnswer`, which makes `Pop` hand out nothing until `Resume`
 * clears it. The queue and that flag sit in `shared_` under one mutex, because answers may arrive
 * outside `Drain`.
 */
#include "core/store/plugin_queue.h"

#include "core/log/log.h"
#include "engine/base/run_local.h"

namespace Zelvik {
namespace {

/// How long the end of a run waits for an answer of the plugin.
constexpr std::chrono::seconds kQuitPatience{2};

// `read` is a member pointer that picks how the first argument is converted, so one template
// serves both text and bool answers. An empty callback is allowed and skipped.
template <class Callback, class Value>
NativeObjectPtr ResultProxy(Callback callback, Value (NativeValue::*read)() const) {
  const auto onResult = [callback = std::move(callback), read](const NativeArgs& args) {
    if (callback) callback((args.at(0).*read)());
    return NativeValue();
  };
  return NativeObject::Make({{"onResult", onResult}});
}

}  // namespace

NativeObjectPtr QueryCallbackProxy(std::function<void(const std::string&)> callback) {
  return ResultProxy(std::move(callback), &NativeValue::AsString);
}

NativeObjectPtr ExistsCallbackProxy(std::function<void(bool)> callback) {
  return ResultProxy(std::move(callback), &NativeValue::AsBool);
}

void PluginQueue::Shared::Await() {
  const std::lock_guard lock(mutex);
  awaitingAnswer = true;
}

void PluginQueue::Shared::Resume(Call first) {
  const std::lock_guard lock(mutex);
  // The follow-up goes to the front, ahead of calls pushed while waiting, and under the same lock
  // that clears the flag, so no other call can slip in before it.
  if (first) mainThreadQueue.push_front(std::move(first));
  awaitingAnswer = false;
  answered.notify_all();
}

PluginQueue& PluginQueue::Instance() { return RunLocal<PluginQueue>(); }

PluginQueue::~PluginQueue() {
  // Loops because an answer may queue a follow-up that needs another round. Each round waits at
  // most `kQuitPatience`, and what is left after a timeout is dropped. If the plugin was never
  // created, queued calls are dropped without running.
  while (_sqlitePlugin && !IsIdle()) {
    Drain();
    std::unique_lock lock(shared_->mutex);
    if (!shared_->answered.wait_for(lock, kQuitPatience, [&] { return !shared_->awaitingAnswer; })) break;
  }
}

NativeObject& PluginQueue::sqlitePlugin() {
  if (!_sqlitePlugin) _sqlitePlugin = Bridge::New(kPluginClass);
  return *_sqlitePlugin;
}

void PluginQueue::Push(Call call) {
  if (!call) return;
  const std::lock_guard lock(shared_->mutex);
  shared_->mainThreadQueue.push_back(std::move(call));
}

void PluginQueue::PushProbe(std::string query, NativeArgs values, Call ifFound, Call ifMissing,
                            Call ifFailed) {
  Push([=, this](NativeObject& plugin) {
    // Holds its own copy of `shared_` instead of `this`, since an answer may come after the queue
    // has stopped waiting and is gone.
    const auto answer = [=, shared = shared_](bool found) { shared->Resume(found ? ifFound : ifMissing); };
    NativeArgs args{query, ExistsCallbackProxy(answer)};
    args.insert(args.end(), values.begin(), values.end());
    // Set before the call, because the answer may arrive during it. Set afterwards, it would
    // overwrite the clearing by `Resume` and block the queue.
    shared_->Await();
    try {
      plugin.Call("exists", args);
    } catch (...) {
      // Waiting ends here when the call throws; the rethrown error then reaches the handler in
      // `Drain`.
      shared_->Resume(ifFailed);
      throw;
    }
  });
}

bool PluginQueue::IsIdle() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->mainThreadQueue.empty() && !shared_->awaitingAnswer;
}

void PluginQueue::Drain() {
  // The `try` surrounds the loop, so a call that throws ends this drain. It has already left the
  // queue, and the calls behind it wait for the next one.
  try {
    while (const Call call = Pop()) call(sqlitePlugin());
  } catch (const std::exception& error) {
    Log::w("SQLiteAndroid", error.what());
  }
}

PluginQueue::Call PluginQueue::Pop() {
  const std::lock_guard lock(shared_->mutex);
  if (shared_->awaitingAnswer || shared_->mainThreadQueue.empty()) return {};
  // Moved out under the lock but run by `Drain` without it, so that a call can itself use `Push`
  // or `Await`, which take the same mutex.
  Call call = std::move(shared_->mainThreadQueue.front());
  shared_->mainThreadQueue.pop_front();
  return call;
}

}  // namespace Zelvik
