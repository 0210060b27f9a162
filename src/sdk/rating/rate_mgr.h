#pragma once

#include <string>

#include "core/singleton/mono_singleton.h"
#include "engine/bridge/bridge.h"
#include "engine/time/routine.h"

namespace Z_SDK {

/// The store's in-app review, on Google Play. Its ticket is fetched ahead, so that it opens without a wait.
class RateMgr : public MonoSingleton<RateMgr> {
 public:
  /// Its "requestTicket" and "launch" (with a ticket) give an operation, which answers "isDone", then
  /// "result" (a name; `kSuccess` or the error's) and, for a request, "ticket". A desktop has no such class.
  static constexpr const char* kReviewClientClass = "com.zelvik.google.review.ReviewClient";
  static constexpr const char* kSuccess = "NoError";

  /// The start-up hook.
  static void OnAfterSceneLoadRuntimeMethod() { Instance(); }

  Routine ShowReview(std::string url = {});

  void Start() override;

 private:
  /// False on another channel, and where the store's class is absent.
  bool MakeClient();
  Routine RequestTicket();
  Routine Finished(NativeObjectPtr operation);

  NativeObjectPtr _reviewManager;
  NativeObjectPtr _playReviewInfo;  ///< good for one launch
};

}  // namespace Z_SDK
