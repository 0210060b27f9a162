// The install referrer, as the two readers take it from the store's answer: the Google Play one flattens its
// JSON, the Meta one opens the attribution sealed with AES-GCM in its "utm_content". A campaign link can be
// made by anyone, so nothing but what the key sealed may come out of the Meta one, and no answer may throw
// but for malformed hexadecimal.
#include <cstdlib>
#include <iostream>
#include <set>
#include <stdexcept>
#include <utility>

#include "fuzz/fuzz_run.h"
#include "sdk/referrer/google_play_install_referrer.h"
#include "sdk/referrer/meta_install_referrer.h"

namespace {

using Z_SDK::MetaInstallReferrer;

/// Only for these targets: no build holds a key.
constexpr const char* kSettings =
    R"({"FBInstallReferrerAsset": {"FB_Install_Referrer_Decryption_Key": "000102030405060708090a0b0c0d0e0f"}})";

/// All that the seeds sealed with that key, as the reader gives it.
const std::set<std::pair<std::string, std::string>> kSealed{
    {"ad_id", "6123"},
    {"campaign_id", "2381"},
    {"campaign_group_name", "Spring"},
    {"adgroup_id", "77"},
    {"campaign_name", "courier"},
    {"is_instagram", "False"},
    {"ad_objective_name", "APP_INSTALLS"},
    {"account_id", "4412"},
};

void Fail(const std::string& what) {
  std::cerr << what << '\n';
  std::abort();
}

void RequireNamed(const Zelvik::TextMap& members, const char* reader) {
  for (const auto& [name, value] : members) {
    if (name.empty()) Fail(std::string("The ") + reader + " reader kept a member without a name");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run(kSettings);
  const std::string referrer = fuzz::Text(data, size);
  Z_SDK::GooglePlayInstallReferrer().Parse(referrer);
  try {
    MetaInstallReferrer().Parse(referrer);
  } catch (const std::invalid_argument&) {
    // malformed hexadecimal ends the answer, and the game's runner goes on
  }
  RequireNamed(Z_SDK::GooglePlayInstallReferrer::dicProperty(), "Google Play");
  RequireNamed(MetaInstallReferrer::dicProperty(), "Meta");
  for (const auto& member : MetaInstallReferrer::dicProperty()) {
    if (member.first != MetaInstallReferrer::kErrorKey && !kSealed.contains({member.first, member.second})) {
      Fail("The Meta reader took \"" + member.first + "\" from an answer that the key did not seal");
    }
  }
  return 0;
}
