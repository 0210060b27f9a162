#pragma once

// The publisher's code (core, assets and sdk) lives in Zelvik and Z_SDK, the game (game and levels) in
// Brisel1. Each speaks the language of the layers below it without a prefix.

namespace engine {}

namespace Zelvik {
using namespace engine;
}

namespace Z_SDK {
using namespace Zelvik;
}

namespace Brisel1 {
using namespace Zelvik;
}
