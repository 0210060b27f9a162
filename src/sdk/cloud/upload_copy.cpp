#include "sdk/cloud/upload_copy.h"

#include <array>
#include <deque>

#include "core/json/json_util.h"
#include "core/text/conversions.h"
#include "core/user/user_data.h"
#include "engine/base/log.h"
#include "engine/json/parse_json.h"
#include "engine/storage/data_folder.h"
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

bool NamesKnown(std::string_view text, const std::vector<std::string>& known) {
  return std::ranges::any_of(known, [&](const std::string& value) { return text.find(value) != text.npos; });
}

/// In a string, words with numbers are common: the game's own keys and flags reach 22 characters
/// ("M6BatteryCarSpeedLimit"). There Base64 must also show one of its symbols, as a whole record's Base64,
/// and any but a short piece of it, does.
bool StringMayHoldCiphertext(std::string_view text) {
  constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  for (std::size_t start = text.find_first_of(kBase64); start != text.npos;) {
    const std::size_t end = std::min(text.find_first_not_of(kBase64, start), text.size());
    const std::string_view token = text.substr(start, end - start);
    if (token.find_first_of("+/=") != token.npos && MayHoldCiphertext(token)) return true;
    start = text.find_first_of(kBase64, end);
  }
  return false;
}

void AppendUtf8(char32_t point, std::string& text) {
  constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int continuations = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
  text += static_cast<char>(kLead[continuations] | point >> 6 * continuations);
  for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
    text += static_cast<char>(0x80 | (point >> shift & 0x3F));
  }
}

/// The UTF-16 unit of a `\uXXXX` escape at the start of the text, in small or capital hexadecimal digits.
std::optional<char32_t> EscapedUnit(std::string_view text) {
  if (text.size() < 6 || text[0] != '\\' || text[1] != 'u') return std::nullopt;
  char32_t unit = 0;
  for (const char c : text.substr(2, 4)) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    unit = unit * 16 + static_cast<char32_t>(digit);
  }
  return unit;
}

/// The text with its JSON escapes read wherever they stand, also in a file that only almost is JSON, with
/// astral characters from their surrogate pairs. What is no escape stays as it is.
std::string Unescaped(std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
  std::string read;
  read.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    const std::optional<char32_t> unit = rest[0] == '\\' ? EscapedUnit(rest) : std::nullopt;
    const std::optional<char32_t> low = unit ? EscapedUnit(rest.substr(6)) : std::nullopt;
    const std::size_t simple = rest[0] == '\\' && rest.size() > 1 ? kEscaped.find(rest[1]) : kEscaped.npos;
    if (unit && *unit >= 0xD800 && *unit < 0xDC00 && low && *low >= 0xDC00 && *low < 0xE000) {
      AppendUtf8(0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), read);
      i += 11;
    } else if (unit && (*unit < 0xD800 || *unit >= 0xE000)) {
      AppendUtf8(*unit, read);
      i += 5;
    } else if (simple != kEscaped.npos) {
      read += kMeant[simple];
      ++i;
    } else {
      read += rest[0];  // a lone surrogate's escape, too, stays as it is
    }
  }
  return read;
}

/// Whether the text may name the player, as it is or with its JSON escapes read: the Base64 of a record,
/// its members' names, or what is known of the player.
bool MayName(std::string_view text, bool inString, const std::vector<std::string>& known) {
  const std::string unescaped = Unescaped(text);
  return std::ranges::any_of(std::array<std::string_view, 2>{text, unescaped}, [&](std::string_view form) {
    return (inString ? StringMayHoldCiphertext(form) : MayHoldCiphertext(form)) ||
           NamesIdentityMembers(form) || NamesKnown(form, known);
  });
}

/// The JSON of a text; none for a text that is no JSON, and a discarded value for JSON nested too deeply to
/// read. Telling them apart builds no tree, and so has no bound of its own on the nesting.
std::optional<Json> JsonIn(std::string_view text) {
  if (!Json::accept(text)) return std::nullopt;
  try {
    return ParseJson(text);
  } catch (const std::exception&) {
    return Json(Json::value_t::discarded);
  }
}

/// Whether a string of the tree may name the player: a member's name or a value, at any depth, and the
/// strings of JSON that a string holds, read again. The walk keeps its own list, as strings may nest without
/// bound.
bool StringsMayName(const Json& tree, const std::vector<std::string>& known) {
  std::deque<Json> held;  // keeps its elements in place while it grows
  std::vector<const Json*> waiting{&tree};
  const auto mayName = [&](const std::string& text) {
    if (MayName(text, /*inString=*/true, known)) return true;
    std::optional<Json> inner = JsonIn(text);
    if (inner && (inner->is_string() || inner->is_structured()))
      waiting.push_back(&held.emplace_back(std::move(*inner)));
    return inner && inner->is_discarded();
  };
  while (!waiting.empty()) {
    const Json& node = *waiting.back();
    waiting.pop_back();
    if (node.is_string() && mayName(node.get_ref<const std::string&>())) return true;
    if (node.is_object()) {
      for (const auto& [name, value] : node.items()) {
        if (mayName(name)) return true;
        waiting.push_back(&value);
      }
    }
    if (node.is_array()) {
      for (const Json& element : node) waiting.push_back(&element);
    }
  }
  return false;
}

/// What of one file may leave: its bytes as they are, the same without the player's identity, or nothing.
std::optional<std::string> Shareable(std::string bytes, const std::vector<std::string>& known) {
  std::optional<Json> tree = JsonIn(bytes);
  if (tree && tree->is_discarded()) return std::nullopt;  // what cannot be read cannot be judged
  if (tree && tree->is_structured()) {
    const bool erased = EraseIdentity(*tree);
    if (StringsMayName(*tree, known)) return std::nullopt;
    if (erased) bytes = Dump(*tree, 1);
  } else if (std::optional<Json> record = DecryptedRecord(bytes)) {
    EraseIdentity(*record);
    if (StringsMayName(*record, known)) return std::nullopt;
    return UserData::AesEncrypt_ECB(Dump(*record, -1), UserData::RecordKey());
  } else if (MayName(bytes, /*inString=*/false, known)) {
    return std::nullopt;
  }
  return NamesKnown(bytes, known) ? std::nullopt : std::optional(std::move(bytes));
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
  engine::MakeFolders(copy.parent_path(), missing);
  if (copy_file(record, copy, missing)) LeaveIdentityOut(copy.parent_path());
}

}  // namespace Z_SDK::UploadCopy
