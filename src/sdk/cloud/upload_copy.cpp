#include "sdk/cloud/upload_copy.h"

#include "core/user/user_data.h"
#include "engine/json/parse_json.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "sdk/cloud/cos_const.h"
#include "sdk/cloud/save_paths.h"
#include "sdk/identity/auth_data.h"

namespace Z_SDK::UploadCopy {
namespace {

namespace fs = std::filesystem;

void LeavePreferencesOut(const fs::path& copy) {
  Json values = ParseJsonOrNull(ReadWholeFile(copy));
  if (!values.is_object()) return fs::remove(copy), void();
  for (const std::string& key : AuthData::IdentityKeys()) values.erase(key);
  WriteFileAtomically(copy, values.dump(1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void LeaveIdentityOut(const fs::path& folder) {
  const fs::path record = SavePaths::UserRecord().filename(), preferences = Preferences::File().filename();
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    try {
      if (file.filename() == record) UserData::LeaveIdentityOut(file);
      if (file.filename() == preferences) LeavePreferencesOut(file);
    } catch (const std::exception&) {
      fs::remove(file);
    }
  }
}

fs::path StageUserRecord(const fs::path& record) {
  const fs::path copy = CosConst::path() / "putuser" / record.filename();
  std::error_code missing;
  fs::remove(copy, missing);
  create_directories(copy.parent_path(), missing);
  if (copy_file(record, copy, missing)) LeaveIdentityOut(copy.parent_path());
  return copy;
}

}  // namespace Z_SDK::UploadCopy
