#pragma once

#include <string>

#include "core/collections/dictionary.h"
#include "engine/json/json_fwd.h"
#include "sdk/cloud/cos_zip_util.h"
#include "sdk/feedback/feedback.h"

namespace Z_SDK {

/// What tells one chat service from another.
struct ChatRoute {
  std::string FeedBackWebHookAsset::*address;
  Json (*makeBody)(const TextMap& fields, const std::string& dataUrl);
  const char* statusMember;  ///< the reply's member that is the integer 0 on success
};

/// Whether a service's reply says that it took the message: an object whose `statusMember` is the integer 0.
bool IsAccepted(const std::string& reply, const char* statusMember);

/// One report on one route. Each step takes a copy along, so that a second report cannot take its place.
struct ChatDelivery {
  ChatRoute route;
  TextMap fields;
  FeedbackCallback callBack;
  /// The save data as the report was sent; the routes that it takes share it.
  CosZipUtil::StagedArchive save;

  /// Zips and uploads the copy of the save data, then posts.
  void UpData() const;
  std::string GetUrl() const;
  /// The save data as they are now, for `save`.
  static CosZipUtil::StagedArchive CopySave();
  void OnCallBack(bool isSuc) const;
};

}  // namespace Z_SDK
