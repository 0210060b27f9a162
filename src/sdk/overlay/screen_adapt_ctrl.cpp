/*
 * Fits the canvas on its node to the screen and records the measures that Screen returns; the
 * device's model is just logged.
 */
#include "sdk/overlay/screen_adapt_ctrl.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/log/log.h"
#include "core/text/conversions.h"
#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "engine/ui/canvas.h"

namespace Z_SDK {

COMPONENT(ScreenAdaptCtrl, Component) {}

const ScreenAdaptCtrl::Measures& ScreenAdaptCtrl::Screen() { return RunLocal<Measures>(); }

void ScreenAdaptCtrl::Start() {
  const std::string model = ToLower(App::Current().host().device().model);
  LogInfo(model);
  if (model.starts_with("ipad")) LogInfo("Screen adapt IPad");

  const Ref<Canvas> canvas = node().GetComponent<Canvas>();
  const Vec2 reference = canvas->referenceResolution;
  const float aspect = ScreenSize().x / ScreenSize().y;
  Measures& screen = RunLocal<Measures>();
  screen.ScreenAspect = aspect;
  // A screen narrower than the reference is fitted by width, any other by height, so that no part
  // of the reference is cut off.
  if (aspect < reference.x / reference.y) {
    canvas->match = 0;
    screen.FullScreenScale = {1, 1, 1};
    screen.FullScreenSize = {reference.x, reference.y, 0};
  } else {
    canvas->match = 1;
    // A 2400x1080 screen has an aspect of 2.222, which gives a scale of about 1.252 and a size of
    // about 1422x801.
    const float scale = aspect * 640 / 1136;
    screen.FullScreenScale = {scale, scale, 1};
    screen.FullScreenSize = {1136 * scale, 640 * scale, 0};
  }
  // Taking the larger of the aspect and its inverse makes this hold in both orientations:
  // 2048x1536 gives 1.33 and counts as a pad, 1920x1080 gives 1.78 and does not.
  screen.IsPad = std::max(aspect, 1 / aspect) <= 1.7f;
  Log::i(fmt::format("适配 is ipad {}", screen.IsPad));
}

}  // namespace Z_SDK
