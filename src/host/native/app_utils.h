#pragma once

namespace host {

/// Supplies the publisher's helper class "com.zelvik.sdk.AppUtils", and "com.zelvik.host.Player", whose
/// static method "currentActivity" gives the activity. Their settings are the packaged record "Host".
void RegisterAppUtils();

}  // namespace host
