#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Brisel1 {

/// Fills its node's label from the text table whenever it appears or the language changes.
class LocalText : public Component {
 public:
  int id = 0;

  void Refresh();
  void OnEnable() override { Refresh(); }
};

}  // namespace Brisel1
