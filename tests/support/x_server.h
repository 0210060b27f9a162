#pragma once

#include <string>

#include "support/process.h"

/// An X server without a monitor, on a free display. Its screen starts black.
class XServer {
 public:
  static constexpr int kWidth = 1280, kHeight = 1440;

  /// Throws when it does not start.
  XServer();
  ~XServer();

  /// The value for DISPLAY.
  const std::string& display() const { return display_; }

 private:
  Process server_;
  std::string display_;
};
