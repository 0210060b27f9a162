#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "core/namespaces.h"
#include "engine/bridge/bridge.h"

namespace Zelvik {

/// The run's one object of the SQLite plugin, and the calls that wait to be made on it: on the main thread,
/// in order. What still waits when the run ends is made then.
class PluginQueue {
 public:
  using Call = std::function<void(NativeObject& plugin)>;
  static constexpr const char* kPluginClass = "com.zelvik.sqliteplugin.SQLiteHelper";

  static PluginQueue& Instance();
  ~PluginQueue();

  /// Made on first use; throws a `NativeError` when the class is absent.
  NativeObject& sqlitePlugin();

  /// From any thread.
  void Push(Call call);
  /// Asks whether the query, with the values of its parameters, yields a row, and makes one of the calls
  /// next: `ifFailed` when the plugin cannot run the query. All later calls wait for the answer, so that none
  /// overtakes this write.
  void PushProbe(std::string query, NativeArgs values, Call ifFound, Call ifMissing, Call ifFailed = {});
  bool IsIdle() const;

  /// Makes calls until none is left or an answer is awaited. A failed call is lost, and ends the drain.
  void Drain();

 private:
  /// The plugin's threads may answer after the run has ended, so they share this with it.
  struct Shared {
    std::mutex mutex;
    std::condition_variable answered;
    std::deque<Call> mainThreadQueue;
    bool awaitingAnswer = false;

    void Await();
    void Resume(Call first);
  };
  Call Pop();

  NativeObjectPtr _sqlitePlugin;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

/// Our side of the plugin's two callback interfaces. `callback` may be called on a thread of the plugin.
NativeObjectPtr QueryCallbackProxy(std::function<void(const std::string&)> callback);
NativeObjectPtr ExistsCallbackProxy(std::function<void(bool)> callback);

}  // namespace Zelvik
