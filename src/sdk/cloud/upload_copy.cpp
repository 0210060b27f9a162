#include "sdk/cloud/upload_copy.h"

#include "core/json/json_util.h"
#include "core/text/conversions.h"
#include "core/user/user_data.h"
#include "engine/base/log.h"
#include "engine/json/parse_json.h"
#include "engine/storage/files.h"
#include "sdk/identity/auth_data.h"

namespace Z_SDK::UploadCopy {
namespace {

namespace fs = std::filesystem;

/// The members that name the player: the user record's and the preferences'.
const std::vector<std::string>& IdentityMembers() {
  static const std::vector<std::string> members = [] {
    std::vector<std::string> all(UserData::kIdentityFields.begin(), UserData::kIdentityFields.end());
    all.insert(all.end(), AuthData::IdentityKeys().begin(), AuthData::IdentityKeys().end());
    return all;
  }();
  return members;
}

/// What names the player as the record and the preferences hold it now, where it is long enough to tell.
std::vector<std::string> KnownIdentity() {
  const UserData& record = UserData::GetData();
  std::vector<std::string> known{record.idName, record.idNumber, AuthData::GetName(), AuthData::GetIDNumber(),
                                 AuthData::GetPi()};
  std::erase_if(known, [](const std::string& value) { return value.size() < 4; });
  return known;
}

/// Whether any member that names the player was erased, at any depth.
bool EraseIdentity(Json& tree) {
  bool erased = false;
  if (tree.is_object()) {
    for (const std::string& member : IdentityMembers()) erased |= tree.erase(member) > 0;
  }
  for (Json& inner : tree) {
    if (inner.is_structured()) erased |= EraseIdentity(inner);
  }
  return erased;
}

std::string Dump(const Json& tree, int indent) {
  return tree.dump(indent, ' ', false, Json::error_handler_t::replace);
}

/// The JSON of a user record that decrypts under the record key, whatever its file's name.
std::optional<Json> DecryptedRecord(std::string_view bytes) {
  try {
    Json tree = ParseJsonOrNull(JsonUtil::AesDecrypt_ECB(Trim(bytes), UserData::RecordKey()));
    if (tree.is_object()) return tree;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

/// Whether the bytes hold enough Base64 for a cipher block (16 bytes in 22 characters) that mixes capitals,
/// small letters and digits, as the Base64 of any ciphertext does and words, numbers and digests do not. Such
/// text may be a user record that is damaged, or was written under another key, and reads back block by
/// block with the key that shipped with it.
bool MayHoldCiphertext(std::string_view bytes) {
  constexpr int kBlockCharacters = 22, kCapital = 1, kSmall = 2, kDigit = 4;
  const auto kind = [](char c) {
    return c >= 'A' && c <= 'Z'   ? kCapital
           : c >= 'a' && c <= 'z' ? kSmall
           : c >= '0' && c <= '9' ? kDigit
                                  : 0;
  };
  int run = 0, kinds = 0;
  for (const char c : bytes) {
    run = kind(c) ? run + 1 : 0;
    kinds = run ? kinds | kind(c) : 0;
    if (run >= kBlockCharacters && kinds == (kCapital | kSmall | kDigit)) return true;
  }
  return false;
}

/// Whether the text names a member that names the player, as a damaged record or preferences file does.
bool NamesIdentityMembers(std::string_view bytes) {
  return std::ranges::any_of(IdentityMembers(), [&](const std::string& member) {
    return bytes.find('"' + member + '"') != bytes.npos;
  });
}

/// What of one file may leave: its bytes as they are, the same without the player's identity, or nothing.
std::optional<std::string> Shareable(std::string bytes, const std::vector<std::string>& known) {
  if (Json tree = ParseJsonOrNull(bytes); tree.is_structured()) {
    if (EraseIdentity(tree)) bytes = Dump(tree, 1);
  } else if (std::optional<Json> record = DecryptedRecord(bytes)) {
    EraseIdentity(*record);
    return UserData::AesEncrypt_ECB(Dump(*record, -1), UserData::RecordKey());
  } else if (MayHoldCiphertext(bytes) || NamesIdentityMembers(bytes)) {
    return std::nullopt;
  }
  const bool names =
      std::ranges::any_of(known, [&](const std::string& value) { return bytes.find(value) != bytes.npos; });
  return names ? std::nullopt : std::optional(std::move(bytes));
}

}  // namespace

void LeaveIdentityOut(const fs::path& folder) {
  const std::vector<std::string> known = KnownIdentity();
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    std::optional<std::string> shareable;
    try {
      const std::string bytes = ReadWholeFile(file);
      shareable = Shareable(bytes, known);
      if (shareable && *shareable != bytes) WriteFileAtomically(file, *shareable);
    } catch (const std::exception& error) {
      LogError(error.what());
      shareable.reset();
    }
    if (shareable) continue;
    LogWarning(file.lexically_relative(folder).string() + " stays on the device: it may name the player");
    fs::remove(file);
  }
}

void StageUserRecord(const fs::path& record, const fs::path& copy) {
  std::error_code missing;
  fs::remove(copy, missing);
  create_directories(copy.parent_path(), missing);
  if (copy_file(record, copy, missing)) LeaveIdentityOut(copy.parent_path());
}

}  // namespace Z_SDK::UploadCopy
