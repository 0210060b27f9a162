// The user record "zelvik/zelvik.data": as found on disk, or as JSON sealed with the shipped key, so that the
// reading gets past the cipher. What is read is saved and must read back the same.
#include <cstdlib>
#include <iostream>
#include <tuple>

#include "core/user/user_data.h"
#include "fuzz/fuzz_run.h"

namespace {

auto Fields(const Zelvik::UserData& record) {
  return std::tie(record.tkId, record.idName, record.idNumber, record.authID, record.gameTotalTime,
                  record.startCount, record.installTime, record.deviceID, record.pgsid, record.dvinfo,
                  record.adInterCount, record.adShowRewardCount, record.adRewardCompleteCount);
}

}  // namespace

// The first byte chooses: odd, the rest is the record's JSON, to be sealed; even, the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  using Zelvik::UserData;
  const fuzz::Run run;
  const std::string rest = fuzz::Text(data + 1, size - 1);
  run.Write("zelvik/zelvik.data", data[0] & 1 ? UserData::AesEncrypt_ECB(rest, UserData::RecordKey()) : rest);

  UserData& record = UserData::GetData(/*reload=*/true);
  record.AddStartCount();
  const UserData saved = record;
  if (Fields(UserData::GetData(/*reload=*/true)) != Fields(saved)) {
    std::cerr << "The user record did not read back as it was saved\n";
    std::abort();
  }
  return 0;
}
