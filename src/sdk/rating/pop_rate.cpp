/*
 * Runs the rating pop-up: a tapped star sets rateVal and shows the submit button, which closes the
 * pop-up, reports the rating and calls the opener's callback. Closing without submitting reports
 * nothing and leaves the callback uncalled.
 */
#include "sdk/rating/pop_rate.h"

#include "core/platform/application.h"
#include "core/platform/channel.h"
#include "engine/reflect/declare.h"
#include "sdk/analytics/analytics_ga.h"
#include "sdk/overlay/overlay.h"

namespace Zelvik {

using namespace Z_SDK;

COMPONENT(Pop_Rate, AuthenticationPopBase) {
  FIELDS(m_Title, m_Info, m_RateText, m_RateBtn, m_StarImgs, m_color1, m_color2);
  OPTIONAL_FIELDS(m_CancelText);
  HANDLERS(Btn_Star, Btn_Rate, Btn_Close);
}

void Pop_Rate::OpenRate(std::function<void(int)> callBack) {
  Authentication_Flow::OpenPopUp<Pop_Rate>().callBack = std::move(callBack);
}

void Pop_Rate::Start() {
  LightStars();
  // With simplified Chinese neither branch runs, and the template's own title and text stay.
  if (!Tools::IsChinese()) {
    m_Title->text = "Rate us";
    m_Info->text = "Tap a star to rate ~";
  } else if (Application::systemLanguage() == "ChineseTraditional") {
    m_Title->text = "為我們評分";
    m_Info->text = "您的鼓勵,是我們無限的動力~";
  }
  m_RateText->text = Tools::IsChinese() ? "提交" : "Submit";
  ShowSlowAnim();
}

// The first star has index 0 and gives a rating of 1, so a rating of 0 means that none was tapped.
void Pop_Rate::Btn_Star(int index) {
  rateVal = index + 1;
  LightStars();
  m_RateBtn->SetActive(true);
}

void Pop_Rate::Btn_Rate() {
  Btn_Close();
  AnalyticsGA::OnEvent("评价", AnalyticsParameters{{"星级-" + std::to_string(rateVal), 1}});
  if (callBack) callBack(rateVal);
}

void Pop_Rate::Btn_Close() { Authentication_Flow::RemoveChild(&node()); }

void Pop_Rate::LightStars() {
  int index = 0;
  // With a rating of 3 the stars 0, 1 and 2 get the lit colour.
  for (const Ref<Image>& star : m_StarImgs) star->color = index++ < rateVal ? m_color2 : m_color1;
}

}  // namespace Zelvik
