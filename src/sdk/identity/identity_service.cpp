/*
 * Maps the packaged JSON record onto the settings struct by field name; callers ask Load for it
 * where they need a value.
 */
#include "sdk/identity/identity_service.h"

#include "core/json/packaged_record.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(IdentityService) {
  FIELDS(checkHost, queryHost, testHost, settingsHost, calendarHost, minorsNoticeUrl);
  FIELDS(placeholderIdNumber, testDeviceId, otherTitles);
}

IdentityService IdentityService::Load() { return LoadPackagedRecord<IdentityService>("IdentityService"); }

}  // namespace Z_SDK
