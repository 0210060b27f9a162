/*
 * Describes the advert record's fields for reflection, turns a record into event parameters and
 * fills one with samples.
 */
#include "core/events/ad_info.h"

#include "engine/reflect/declare.h"

namespace Zelvik {

RECORD(AdInfo) { FIELDS(ad_platform, ad_source, ad_unit_name, ad_format, currency, ecpm, revenue, adType); }

// The revenue travels under the key "value"; the other keys match their fields. The dictionary
// keeps this order.
Dictionary<std::string, AdInfo::Value> AdInfo::ToDic() const {
  return {{"ad_platform", ad_platform},
          {"ad_source", ad_source},
          {"ad_unit_name", ad_unit_name},
          {"ad_format", ad_format},
          {"currency", currency},
          {"value", revenue},
          {"ecpm", ecpm},
          {"adType", adType}};
}

// Overwrites every field and returns the same object, so calls can be chained.
AdInfo& AdInfo::Editor(std::string type) {
  adType = std::move(type);
  ad_platform = ad_source = ad_unit_name = ad_format = "editor";
  ecpm = 1;
  revenue = 0.001f;
  currency = "USD";
  return *this;
}

}  // namespace Zelvik
