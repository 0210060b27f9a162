#pragma once

#include <string>
#include <vector>

namespace Brisel1 {

/// One row of a table; its first text is its key.
struct GameData {
  std::vector<std::string> Texts;
};

struct GameDatas {
  /// A table of the bundle "gamedatas". Throws when it is missing or damaged.
  static GameDatas Load(const std::string& name);

  std::vector<GameData> Infos;
};

}  // namespace Brisel1
