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
  /// Where a base is asked for, and its name. A `chain` holds those that led to a node.
  using Use = std::pair<Place, std::string>;

  Value Inherit(Value node, std::vector<Use>& chain, Report& report) const;
  Value ExpandNode(const Value& node, std::vector<Use> chain, Report& report) const;

  std::map<std::string, TemplateSource> sources_;
};

/// In a node, a key that starts with a capital is a component's class.
inline bool IsCapitalised(std::string_view name) { return !name.empty() && name[0] >= 'A' && name[0] <= 'Z'; }

}  // namespace pack
