#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/overlay/authentication_pop_base.h"

namespace Zelvik {

/// Asks the player for one to five stars.
class Pop_Rate : public Z_SDK::AuthenticationPopBase {
 public:
  /// `callBack` hears a submitted rating; it may be empty.
  static void OpenRate(std::function<void(int stars)> callBack);

  /// `index` counts from 0.
  void Btn_Star(int index);
  void Btn_Rate();
  void Btn_Close();

  void Start() override;

  Ref<Text> m_Title, m_Info, m_CancelText, m_RateText;
  Ref<Node> m_RateBtn;  ///< hidden until a star is chosen
  std::vector<Ref<Image>> m_StarImgs;
  Color m_color1{0.7921569f, 0.8156863f, 0.85490197f};  ///< of an unlit star
  Color m_color2{1, 0.8509804f, 0.007843138f};          ///< of a lit one

 private:
  void LightStars();

  int rateVal = 0;
  std::function<void(int)> callBack;
};

}  // namespace Zelvik
