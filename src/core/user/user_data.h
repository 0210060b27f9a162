#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace Zelvik {

/// The service layer's record of the player, kept encrypted in "zelvik/zelvik.data". Every setter that
/// changes it saves it. An empty text counts as unset and is stored as null. Main thread only.
struct UserData {
  /// A fresh record when none can be read. After a reload, a reference taken earlier is a stale copy.
  static UserData& GetData(bool reload = false);
  /// Reads the record file; a `path` takes its place from now on. A file that is damaged, or was written
  /// under another key, is kept beside it under another name.
  static std::optional<UserData> ParseData(const std::string& path = {});

  /// The setting "UserRecord"."key": 16 letters and digits. Without it nothing is saved.
  static std::string RecordKey();
  /// Base64 of AES-ECB under the bytes of `key`; empty for an empty text.
  static std::string AesEncrypt_ECB(std::string_view str, std::string_view key);

  /// A failure is a warning.
  void Save() const;
  /// The members of the stored record that name the player, which no copy leaving the device carries.
  static constexpr std::array<std::string_view, 2> kIdentityFields{"idName", "idNumber"};

  void SetTkId(std::string value);
  void SetIDName(std::string value);
  void SetIDNumber(std::string value);
  void SetDvinfo(std::string info);

  // These keep their first value.
  void SetDeviceID(std::string deviceid);
  void SetPGSID(std::string id);
  void SetInstallTime(int time);

  void AddTotalTime(int num);
  void AddStartCount();
  void AddAdInterCount();
  void AddAdRewardCount();
  void AddAdRewardCompleteCount();

  std::string tkId;
  std::string idName;    ///< the verified full name
  std::string idNumber;  ///< the verified national ID number
  std::string authID;
  int gameTotalTime = 0;  ///< seconds
  int startCount = 0;
  int installTime = 0;  ///< Unix seconds
  std::string deviceID;
  std::string pgsid;  ///< the player's id with the game services
  std::string dvinfo;
  int adInterCount = 0;
  int adShowRewardCount = 0;
  int adRewardCompleteCount = 0;
};

}  // namespace Zelvik
