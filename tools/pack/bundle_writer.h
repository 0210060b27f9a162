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

 private:
  struct Entry {
    std::string bytes;
    bool deflated;
  };

  std::map<std::string, Entry> entries_;
  engine::Json index_ = engine::Json::object();
};

}  // namespace pack
