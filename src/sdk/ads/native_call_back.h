#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Z_SDK {

/// Receives what the publisher's Android libraries send to the node "NativeCallBack".
class NativeCallBack : public Component {
 public:
  /// The start-up hook: makes that node below "Z_SDK", and hands the Android side a way into the log.
  static void Create();

  // The results of a native advert network. They belong to the latest show of their kind.
  void InterstitialClose(const std::string& ignored);
  void RewardClose(const std::string& ignored);
  void RewardCallBack(const std::string& flag);

  void InitCallBack(const std::string& text);
  void AdLog(const std::string& text);
  /// The player's id with the channel.
  void UidCallBack(const std::string& uid);
  void onTalkingDataIntSuc(const std::string& ignored);

  // The answers of the two install-referrer readers. They are parsed in a later frame.
  void OnGooglePlayInstallReferrer(const std::string& referrer);
  void OnMetaInstallReferrer(const std::string& referrer);
};

}  // namespace Z_SDK
