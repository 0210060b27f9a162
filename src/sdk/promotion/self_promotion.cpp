/*
 * Loads the promotion settings, the service's host and the pixel limit, from the packaged record.
 */
#include "sdk/promotion/self_promotion.h"

#include "core/json/packaged_record.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(SelfPromotion) { FIELDS(host, maxPicturePixels); }

SelfPromotion SelfPromotion::Load() { return LoadPackagedRecord<SelfPromotion>("SelfPromotion"); }

}  // namespace Z_SDK
