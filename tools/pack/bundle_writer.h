#pragma once

#include <map>
#include <string>

#include "engine/json/json.h"
#include "pack/art.h"
#include "pack/raster.h"

namespace pack {

/// Makes what `engine::Bundle` reads.
class BundleWriter {
 public:
  void AddSprite(const std::string& name, const Symbol& symbol, Raster raster);
  void AddTemplate(const std::string& name, std::string json);
  void AddSound(const std::string& name, std::string ogg);
  void AddText(const std::string& name, std::string text);
  void AddFont(const std::string& name, std::string file);

  /// The same assets always give the same bytes.
  std::string Bytes() const;
  /// Brings the file up to date and gives its digest. Notes in the folder `notes` which digest these assets
  /// lead to, so that the next run need not build the archive to see that nothing has changed.
  std::string Save(const fs::path& file, const fs::path& notes) const;

 private:
  struct Entry {
    std::string bytes;
    bool deflated;
  };

  std::map<std::string, Entry> entries_;
  engine::Json index_ = engine::Json::object();
};

}  // namespace pack
