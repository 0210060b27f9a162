#pragma once

#include <memory>
#include <string>

#include "assets/asset.h"

namespace Zelvik {

/// One asynchronous asset load. The request that it waits for keeps it alive.
template <class T>
class AssetAsync : public std::enable_shared_from_this<AssetAsync<T>> {
 public:
  using Receiver = Asset::Receiver<T>;

  static void LoadRes(std::string abName, std::string fileName, bool isShowLoad, Receiver callbanc);
  static void LoadRes(std::string abName, std::string fileName, Receiver callbanc);
  static void LoadRes(std::string abName, std::string fileName, Image& img);
  static std::shared_ptr<AssetAsync> ILoadRes(std::string abName, std::string fileName, Receiver callbanc);

  AssetAsync(std::string bundle, std::string asset, bool showLoad, Receiver receiver);

  /// Joins a request that is in flight, and so delivers also when that one fails.
  void Load();

 private:
  std::shared_ptr<const T> GetAsset() const;

  std::string abName, fileName;
  bool isShowLoad;
  Receiver callBack;
};

}  // namespace Zelvik
