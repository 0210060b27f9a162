#pragma once

#include "sdk/devpanel/dev_interfaces.h"

namespace Zelvik::Develope {

namespace DevViewMaker {

/// Puts the item on the page at `path`, making the pages that are missing. A segment that names something
/// else is an error line, and is passed over. Only once `DevGUIRenderer::Init` has begun.
void AddContent(const std::string& path, DevItem newGUIRender);

}  // namespace DevViewMaker

namespace Dev2UITester {

/// A smoke test: adds an idle button three pages deep.
void StartTest();

}  // namespace Dev2UITester
}  // namespace Zelvik::Develope
