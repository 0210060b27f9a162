#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/value.h"

namespace pack {

struct TemplateSource {
  Place place;
  Value root;
  bool isPiece = false;   ///< only ever a base
  bool packaged = false;  ///< it goes into "resources", not into "prefabs"
};

/// All the files of content/templates, and how they inherit from each other.
class TemplateSources {
 public:
  TemplateSources(const fs::path& folder, Report& report);

  const std::map<std::string, TemplateSource>& all() const { return sources_; }
  /// Null for a piece too.
  const TemplateSource* Find(const std::string& name) const;

  /// The root node with every `base` merged in, `image`, `text` and `tap` spelt out as components, removed
  /// nodes and components gone, and the children of each node in their order.
  Value Expand(const std::string& name, Report& report) const;

 private:
  /// Drops every base that is unknown or would never end. `chain` holds the files that led to the node.
  void CheckBases(Value& node, const std::vector<std::string>& chain, Report& report);
  Value Inherit(const Value& node) const;
  Value ExpandNode(const Value& written, Report& report) const;

  std::map<std::string, TemplateSource> sources_;
};

/// In a node, a key that starts with a capital is a component's class.
inline bool IsCapitalised(std::string_view name) { return !name.empty() && name[0] >= 'A' && name[0] <= 'Z'; }

}  // namespace pack
