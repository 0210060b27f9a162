#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// The spinner that holds the player up while a service works. There is at most one.
class ZVLoading : public Component {
 public:
  /// Opens it, or changes the message of the open one.
  static void Show(const std::string& msg);
  static void Hide();
  void SetMsg(const std::string& msg);

  void Start() override;

  Ref<Text> m_Text;
  std::vector<Ref<Text>> texts;  ///< these take the SDK's font
  std::string m_msg;
};

}  // namespace Z_SDK
