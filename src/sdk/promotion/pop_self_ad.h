#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// Promotes another of the publisher's games: its name, a picture and a way to its download page.
class Pop_SelfAD : public Component {
 public:
  /// Opens 4 s after the player may be addressed. Both addresses must be http or https.
  static void OpenSelfAD(const std::string& AppName, const std::string& ImageUrl, const std::string& DownUrl);
  static Routine CacheImage(const std::string& url);

  void SetData(const std::string& AppName, const std::string& ImageUrl, const std::string& DownUrl);
  /// Without a picture the template's own stays.
  Routine LoadTexture(std::string url);

  void Btn_DownApp();
  void Btn_Close();

  void Start() override { LoadTexture(m_AdImageUrl); }

  Ref<Text> m_AppName;
  Ref<Image> m_AdImage;

 private:
  std::string m_DownUrl, m_AdImageUrl;
};

}  // namespace Z_SDK
