#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/overlay/authentication_pop_base.h"

namespace Z_SDK {

/// The minors' rule: play from 20:00 to 21:00 only, and only on a play day (see `HolidayAndNotRestDay`). At
/// any other time this notice covers the game, and its button quits.
///
/// A `closeAction` runs when play is allowed or the notice is closed; it may be empty.
class Pop_NonageTip : public AuthenticationPopBase {
 public:
  /// Runs the rule, now and on every resume. Does nothing while a notice is open.
  static void IfNeedOpen(Action closeAction);
  /// The test of the hour and the day alone, by the trusted clock in the device's zone.
  static void IsNotNonageTimeOpen(Action closeAction);
  static void Open(Action closeAction);
  /// Null while none is open.
  static Pop_NonageTip* instance();

  /// 0 for a number that is empty or malformed, so that its bearer counts as a minor.
  static int CalculateAge(const std::string& idNumber);

  void OnOpen(Action onClose) { closeAction = std::move(onClose); }
  void OnRefreshUI() {}
  void Closed();

  void Start() override;

  Ref<Button> Btn_Know;
  std::vector<Ref<Text>> texts;  ///< these take the SDK's font

 private:
  void Quit();

  Action closeAction;
};

/// Runs the rule again whenever the application resumes.
class NonageChecker : public Component {
 public:
  /// Null until the rule has run.
  static NonageChecker* instance();

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Z_SDK
