#include "core/user/user_data.h"

#include <deque>

#include "core/crypto/aes.h"
#include "core/crypto/base64.h"
#include "core/files/file_util.h"
#include "core/json/json_util.h"
#include "core/json/packaged_record.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/json/json.h"
#include "engine/reflect/declare.h"
#include "engine/storage/files.h"

namespace Zelvik {

/// The settings "UserRecord".
struct UserRecordSettings {
  std::string key;
};
RECORD(UserRecordSettings) { FIELDS(key); }

RECORD(UserData) {
  FIELDS(tkId, idName, idNumber, authID, gameTotalTime, startCount, installTime, deviceID, pgsid, dvinfo,
         adInterCount, adShowRewardCount, adRewardCompleteCount);
}

namespace {

struct State {
  std::deque<UserData> records;  ///< the last one is current; callers may still hold the others
  std::string filePath;
};

const std::string& FilePath() {
  std::string& path = RunLocal<State>().filePath;
  if (path.empty()) path = Core::FileUtil::PersistentDataPath() + "/zelvik/zelvik.data";
  return path;
}

bool IsAesKey(const std::string& key) { return key.size() == 16 || key.size() == 24 || key.size() == 32; }

std::optional<UserData> Decode(const std::string& text) {
  try {
    return JsonUtil::FromJson<UserData>(text, "", UserData::RecordKey());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Encode(const UserData& record) {
  Json json = WriteValue(TypeOf<UserData>(), &record);
  for (Json& member : json) {
    if (member.is_string() && member.get_ref<const std::string&>().empty()) member = nullptr;
  }
  // One malformed name must not stop every later save.
  const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  return UserData::AesEncrypt_ECB(text, UserData::RecordKey());
}

template <class T>
void Change(UserData& record, T& field, T value) {
  field = std::move(value);
  record.Save();
}

void Increase(UserData& record, int& counter, int by = 1) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Change(record, counter, counter > kMost - by ? kMost : counter + by);
}

}  // namespace

UserData& UserData::GetData(bool reload) {
  std::deque<UserData>& records = RunLocal<State>().records;
  if (reload || records.empty()) records.push_back(ParseData().value_or(UserData()));
  return records.back();
}

std::optional<UserData> UserData::ParseData(const std::string& path) {
  if (!path.empty()) RunLocal<State>().filePath = path;
  std::optional<UserData> record = Decode(Core::FileUtil::ReadFileByPath(FilePath()));
  if (record || !IsAesKey(RecordKey())) return record;  // a wrong setting says nothing about the file
  std::error_code missing;
  if (std::filesystem::file_size(FilePath(), missing) > 0 && !missing) SetAside(FilePath());
  return record;
}

// Without the packaged key in place of one of the wrong kind, nothing would be saved all run.
std::string UserData::RecordKey() {
  return LoadPackagedRecordOrShipped<UserRecordSettings>("UserRecord").key;
}

std::string UserData::AesEncrypt_ECB(std::string_view str, std::string_view key) {
  return str.empty() ? std::string() : Base64::Encode(Aes::Encrypt(str, key));
}

void UserData::Save() const {
  try {
    Core::FileUtil::WriteFileByPath(FilePath(), Encode(*this));
  } catch (const std::exception& error) {
    LogWarning(std::string("The user record was not saved: ") + error.what());
  }
}

void UserData::SetTkId(std::string value) { Change(*this, tkId, std::move(value)); }

void UserData::SetIDName(std::string value) { Change(*this, idName, std::move(value)); }

void UserData::SetIDNumber(std::string value) { Change(*this, idNumber, std::move(value)); }

void UserData::SetDvinfo(std::string info) { Change(*this, dvinfo, std::move(info)); }

void UserData::SetDeviceID(std::string deviceid) {
  if (deviceID.empty()) Change(*this, deviceID, std::move(deviceid));
}

void UserData::SetPGSID(std::string id) {
  if (pgsid.empty()) Change(*this, pgsid, std::move(id));
}

void UserData::SetInstallTime(int time) {
  if (time > 0 && installTime == 0) Change(*this, installTime, time);
}

void UserData::AddTotalTime(int num) {
  if (num > 0) Increase(*this, gameTotalTime, num);
}

void UserData::AddStartCount() { Increase(*this, startCount); }

void UserData::AddAdInterCount() { Increase(*this, adInterCount); }

void UserData::AddAdRewardCount() { Increase(*this, adShowRewardCount); }

void UserData::AddAdRewardCompleteCount() { Increase(*this, adRewardCompleteCount); }

}  // namespace Zelvik
