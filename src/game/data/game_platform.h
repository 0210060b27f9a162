#pragma once

namespace Brisel1 {

/// The store that a build is made for. `IsWhiteBag` is the build without mission adverts.
enum class GamePlatform {
  Taptap,
  Google,
  Ios,
  MaoZhua,
  P233,
  P3839,
  P360GameHall,
  P18Game,
  Oppo,
  Vivo,
  IsWhiteBag
};

}  // namespace Brisel1
