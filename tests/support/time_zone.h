#pragma once

#include <cstdlib>
#include <ctime>

/// The device's time zone for as long as this object lives.
class TimeZone {
 public:
  /// `zone` is in POSIX form, where the sign is that of the way back to UTC.
  explicit TimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    unsetenv("TZ");
    tzset();
  }
};
