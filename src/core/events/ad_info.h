#pragma once

#include <string>
#include <variant>

#include "core/collections/dictionary.h"

namespace Zelvik {

/// What an advert earned, as the advert layer tells its listeners.
struct AdInfo {
  using Value = std::variant<std::string, double>;

  /// In the form of an analytics event's parameters.
  Dictionary<std::string, Value> ToDic() const;
  /// Fills it with sample values, for runs in an editor.
  AdInfo& Editor(std::string type);

  std::string ad_platform;  ///< the mediation platform
  std::string ad_source;    ///< the advert network
  std::string ad_unit_name;
  std::string ad_format;
  std::string currency;
  double ecpm = 0;
  double revenue = 0;
  std::string adType;
};

}  // namespace Zelvik
