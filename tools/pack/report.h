#pragma once

#include <fmt/core.h>

#include <compare>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pack {

/// Where in the sources something stands.
struct Place {
  std::string file;
  int line = 1;

  auto operator<=>(const Place&) const = default;
  std::string ToString() const { return fmt::format("{}:{}", file, line); }
};

/// Collects what is wrong with the content, from any thread, so that one run tells all of it.
class Report {
 public:
  template <class... Args>
  void Add(const Place& place, fmt::format_string<Args...> message, Args&&... args) {
    const std::scoped_lock lock(mutex_);
    problems_.emplace(place, fmt::format(message, std::forward<Args>(args)...));
  }

  /// "file:line: message", sorted by place.
  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [place, message] : problems_) lines.push_back(place.ToString() + ": " + message);
    return lines;
  }

 private:
  mutable std::mutex mutex_;
  std::set<std::pair<Place, std::string>> problems_;
};

/// Enters a thing that has a `place` in a map under a name that must be new. False when it is not.
template <class Map>
bool Define(Map& map, const typename Map::key_type& name, typename Map::mapped_type thing,
            std::string_view kind, Report& report) {
  const Place place = thing.place;
  const auto [entry, isNew] = map.emplace(name, std::move(thing));
  if (!isNew) report.Add(place, "duplicate {} '{}', first at {}", kind, name, entry->second.place.ToString());
  return isNew;
}

}  // namespace pack
