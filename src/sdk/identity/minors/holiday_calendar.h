#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/clock/date_time.h"
#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace Z_SDK {

/// The publisher's holiday calendar. Days are written "yyyyMMdd".
struct HolidayAndNotRestDay {
  using Callback = std::function<void(const std::optional<HolidayAndNotRestDay>&)>;

  std::vector<std::string> holiday;
  std::vector<std::string> notrestday;  ///< make-up working days

  /// At once if it was fetched on the local day of `now` (Unix seconds), else after a request. A failure
  /// gives nothing, and is not remembered.
  static void Get(std::int64_t now, Callback onCalendar);
  /// Reads the service's answer, got at `now`, and keeps it for the rest of that day when it is a calendar.
  static std::optional<HolidayAndNotRestDay> TakeAnswer(std::int64_t now, const std::string& answer);

  /// A holiday; or a Friday, Saturday or Sunday that is no make-up working day.
  bool IsPlayDay(const DateTime& dt) const;
};

/// One GET, on a node that survives scene loads and goes when it is done.
class WWWRequest : public Component {
 public:
  /// `onReadResult` gets the empty text after any failure. Without a `url` it never runs.
  Routine IRequest(std::string url, std::function<void(const std::string&)> onReadResult);
};

}  // namespace Z_SDK
