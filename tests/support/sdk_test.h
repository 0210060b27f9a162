#pragma once

#include <string>
#include <vector>

#include "support/app_test.h"

/// The service layer without the game: the packaged content, the host's native classes and the hooks that run
/// before the first scene, on an empty scene. `ZSDK::Init` has not run.
class SdkTest : public AppTest {
 protected:
  SdkTest();

  /// Starts afresh on the same data folder, with this JSON as the settings file.
  void Boot(const std::string& settings = "{}");

  /// The open native alerts, oldest first, each as "title|message": the one that shows, and those that wait.
  static std::vector<std::string> Alerts();
  /// Taps a button (1 or 2) of the alert that shows, and lets the answer arrive.
  void AnswerAlert(int button = 1);
  /// The messages of the overlay's toasts, oldest first.
  static std::vector<std::string> Toasts();

  /// Delivers a message of the native side.
  void SendNative(const std::string& node, const std::string& handler, const std::string& argument = {});
  /// How many log lines so far hold `text`.
  int TimesLogged(const std::string& text);
};
