/*
 * Names table rows for GetText(TextID), which turns the value into a string key: Setting looks up
 * "100".
 */
#pragma once

namespace Brisel1 {

/// The named ids of the text table.
enum class TextID {
  // The numbers have gaps, so the values are written out: after Cancel = 125, an entry without one
  // would get 126.
  Setting = 100,
  WatchTipTitle = 103,
  WatchTipContent = 104,
  WatchAdContent = 105,
  AdEnough = 106,
  LoadingAd = 107,
  SkipContent = 108,
  RewardTip = 109,
  TipNotEnough = 110,
  ConnectionFailedTitle = 111,
  ConnectionFailedContent = 112,
  CongratulationTitle = 113,
  CongratulationContent = 114,
  Language = 116,
  Sound = 117,
  Store = 118,
  DeleteSave = 119,
  Tip = 120,
  Ok = 124,
  Cancel = 125,
  FreeTip = 127,
  GetTip = 128,
  WatchAd = 129,
  Skip = 130,
  Evaluate = 131,
  ReTry = 132,
  BackToStart = 133,
  NoMoreTip = 134,
  Get = 135,
  UnlockTip = 136,
  Watch = 137,
  EvaluateGetTip = 138,
  BackToStartContent = 139,
  ShopContent = 140,
  AdLimitWait = 142,
};

}  // namespace Brisel1
