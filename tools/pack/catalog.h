#pragma once

#include <set>
#include <string>

namespace pack {

/// The names of all the content, by kind: "sprite", "template", "item", "text" and "sound".
class Catalog {
 public:
  void Add(std::string_view kind, const std::string& name) { names_.emplace(kind, name); }
  bool Has(std::string_view kind, const std::string& name) const {
    return names_.contains({std::string(kind), name});
  }

 private:
  std::set<std::pair<std::string, std::string>> names_;
};

}  // namespace pack
