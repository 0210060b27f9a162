#pragma once

#include <cstdint>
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
///
/// A bundle may come from outside, downloaded or left in the data folder, and is read within bounds that the
/// shipped ones stay far below (the largest: 884 entries, 22 MB in all, a font of 5 MB, a picture of 14 MB
/// unpacked, JSON 11 levels deep). One that declares more is refused when it opens; an entry that holds more
/// than it declares, or JSON nested deeper than `kDeepestJson`, is damaged.
inline constexpr std::uint64_t kMostBundleEntries = 20'000;
inline constexpr std::uint64_t kLargestBundleContent = std::uint64_t{256} << 20;
/// Also for the pixels that a picture unpacks to, four bytes each.
inline constexpr std::uint64_t kLargestBundleEntry = std::uint64_t{64} << 20;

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
