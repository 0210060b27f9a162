/*
 * Keeps the player's identity and consent as separate preference entries and reads them back on
 * each call, so nothing is cached here. Saving an identity also sets the agreement and the
 * verified flag, then starts the analytics. The age is worked out from the stored ID number
 * whenever it is asked for.
 */
#include "sdk/identity/auth_data.h"

#include <algorithm>

#include "core/clock/calendar.h"
#include "core/platform/channel.h"
#include "core/text/conversions.h"
#include "engine/storage/preferences.h"
#include "sdk/ads/max/max_sdk.h"
#include "sdk/analytics/talking_data.h"
#include "sdk/identity/identity_service.h"
#include "sdk/identity/resident_id.h"

namespace Z_SDK::AuthData {
namespace {

constexpr const char* kAgreementKey = "IsAgreement";
constexpr const char* kVerifiedKey = "AuthenticationSuc";
constexpr const char* kNameKey = "AuthenticationName";
constexpr const char* kIdNumberKey = "AuthenticationIdNumber";
constexpr const char* kPiKey = "AuthenticationPi";
constexpr const char* kCosUserKey = "AuthCosGetUser";

using enum ChannelID;
constexpr ChannelID kExemptChannels[] = {Oppo,       Vivo,    HuaWei, Xiaomi, M233,     IOS_EN,
                                         GooglePlay, Infinix, ZUD,    Honor,  WhiteFree};

}  // namespace

bool IsUseAuthUser() {
  return !MaxSdk::Plugin() && std::ranges::count(kExemptChannels, Tools::Channel()) == 0;
}

void SaveAgreement(const std::string& status) { Preferences::SetString(kAgreementKey, status); }

// A missing entry reads as "0" and so as not agreed; "1", which SaveAuthentication writes, counts
// as agreed.
bool IsAgreement() { return SceneExtensions::ToInt(Preferences::GetString(kAgreementKey, "0")) > 0; }

// The name and number are written before the verified flag, so the flag is not set ahead of the
// number that the age test reads.
void SaveAuthentication(const std::string& name, const std::string& idNumber) {
  Preferences::SetString(kNameKey, name);
  Preferences::SetString(kIdNumberKey, idNumber);
  SaveAgreement("1");
  SaveAuthenticationSuc();
  TalkingDataInit::Init();
}

// Replaces whatever name and number were stored before.
void SaveAuthentication() { SaveAuthentication("TapTap实名", IdentityService::Load().placeholderIdNumber); }

void SaveAuthenticationSuc() { Preferences::SetString(kVerifiedKey, "1"); }

// Only the presence of the key counts, not its value.
bool IsAuthenticationSuc() { return Preferences::HasKey(kVerifiedKey); }

void SavePi(const std::string& pi) { Preferences::SetString(kPiKey, pi); }

const std::vector<std::string>& IdentityKeys() {
  static const std::vector<std::string> keys{kNameKey, kIdNumberKey, kPiKey};
  return keys;
}

std::string GetName() { return Preferences::GetString(kNameKey); }

std::string GetIDNumber() { return Preferences::GetString(kIdNumberKey); }

std::string GetPi() { return Preferences::GetString(kPiKey); }

int CalculateAge() { return ResidentId::Age(GetIDNumber()); }

std::int64_t GetServerTime() { return Tools::GetNowTimeStamp(); }

// Where our own verification is off this is true without a look at the stored state.
bool IsGetCosUser() { return !IsUseAuthUser() || Preferences::GetInt(kCosUserKey) > 0; }

void SaveGetCosUserState() { Preferences::SetInt(kCosUserKey, 1); }

}  // namespace Z_SDK::AuthData
