#include "sdk/cloud/cloud_settings.h"

#include "core/json/packaged_record.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(CloudBucket) { FIELDS(bucket, keyUrl); }
RECORD(CloudSettings) {
  FIELDS(china, hongKong, bugData, domain, endpoint, credentialKey, credentialMarker, appStoreTimeUrl,
         hongKongTimeUrl, timeUrl);
}

CloudSettings CloudSettings::Load() { return LoadPackagedRecord<CloudSettings>("CloudStorage"); }

}  // namespace Z_SDK
