#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_fwd.h"

namespace engine {

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

/// A zip archive of assets, as the packer writes it:
///
///   sprites/NAME.pic  templates/NAME.json  sounds/NAME.ogg  texts/NAME  fonts/NAME
///   index.json: {"sprites": {NAME: {"size": [w, h], "ink": [x0, y0, x1, y1], "border": [l, t, r, b]}}}
///
/// The pictures are those of `PackPicture`. It may be opened on any thread and is then used on the main
/// thread.
class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  // Both throw a `std::runtime_error` that names the bundle and the cause.
  static BundlePtr Open(const std::filesystem::path& file);
  static BundlePtr FromBytes(std::string name, std::string bytes);
  ~Bundle();

  const std::string& name() const;

  /// T is Sprite, Template, AudioClip, TextAsset or Font. Null when there is none; a damaged one is logged.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view asset);
  template <class T>
  std::vector<std::string> Names() const;

  /// Lets `FindAsset` search this bundle for as long as it lives.
  void Mount();

 private:
  struct Archive;
  explicit Bundle(std::unique_ptr<Archive> archive);
  std::unique_ptr<Archive> archive_;
};

/// Looks in every mounted bundle. This is how a template reaches the sprites and templates that it names.
template <class T>
std::shared_ptr<const T> FindAsset(std::string_view name);

/// Opens a bundle file on a worker thread.
class BundleRequest {
 public:
  explicit BundleRequest(std::filesystem::path file);
  ~BundleRequest();

  bool IsDone();
  /// Once done: the bundle, mounted; or null, and `error` says why.
  const BundlePtr& bundle() const { return bundle_; }
  const std::string& error() const { return error_; }

 private:
  struct Job;
  std::unique_ptr<Job> job_;
  BundlePtr bundle_;
  std::string error_;
};

}  // namespace engine
