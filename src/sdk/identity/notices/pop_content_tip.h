#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// The packaged record "PrivacyAsset": the privacy policy and the user agreement.
struct PrivacyAsset {
  std::string PrivacyStr, TemsStr;
};

/// Shows one of those texts, to be scrolled through.
class Pop_ContentTip : public Component {
 public:
  /// 1: the privacy policy; any other: the user agreement.
  static Pop_ContentTip& Open(int type);
  void SetMsg(const std::string& title, const std::string& content);

  void Start() override;

  Ref<Button> Btn_Know;
  Ref<Text> m_TextTitle, m_TextContent, m_TextBtn;
  std::vector<Ref<Text>> texts;  ///< these take the SDK's font

 private:
  void Closed();
};

}  // namespace Z_SDK
