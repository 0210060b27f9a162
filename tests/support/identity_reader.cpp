/*
 * Writes the records of a known player in many JSON disguises and searches files for that player's
 * name and ID number. `Record` builds the plain or encrypted record, `InJson` wraps it or the
 * escaped name in file contents, and `ReadIn` has a Python script decode, decrypt and unescape a
 * file without using the game's own code.
 */
#include "support/identity_reader.h"

#include <sstream>

#include "core/user/user_data.h"
#include "engine/json/json.h"
#include "support/shell.h"

namespace {

// Non-Base64 bytes are read as "A", so that a damaged byte spoils only its own block, and every alignment of
// the characters and blocks is tried. A JSON string is found by its quotes, also in a file that is not JSON.
constexpr const char* kReader = R"(/usr/bin/python3 -c '
import base64, json, re, sys, zipfile
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
path, keys, secrets = sys.argv[1], sys.argv[2:4], sys.argv[4:]
def files():
    if not zipfile.is_zipfile(path):
        yield path.rsplit("/", 1)[-1], open(path, "rb").read()
        return
    with zipfile.ZipFile(path) as archive:
        for name in archive.namelist():
            yield name, archive.read(name)
def readings(data):
    yield data
    flat = re.sub(rb"[^A-Za-z0-9+/]", b"A", data)
    for shift in range(4):
        raw = base64.b64decode(flat[shift:][: (len(flat) - shift) // 4 * 4])
        for key in keys:
            for start in range(16):
                blocks = raw[start:][: (len(raw) - start) // 16 * 16]
                yield Cipher(algorithms.AES(key.encode()), modes.ECB()).decryptor().update(blocks)
    for literal in re.findall(rb"\"(?:[^\"\\]|\\.)*\"", data, re.S):
        try:
            text = json.loads(literal.decode("utf-8", "surrogateescape"), strict=False)
        except ValueError:
            continue
        yield from readings(text.encode("utf-8", "surrogatepass"))
for name, data in files():
    found = {secret for text in readings(data) for secret in secrets if secret.encode() in text}
    for secret in sorted(found):
        print(name + ": " + secret)
')";

}  // namespace

std::string Identity::Record(const std::string& key) {
  const std::string json =
      std::string(R"({"tkId":"t9","idName":")") + kName + R"(","idNumber":")" + kIdNumber +
      R"(","authID":null,"gameTotalTime":5,"startCount":1,"installTime":0,"deviceID":null,)"
      R"("pgsid":null,"dvinfo":null,"adInterCount":0,"adShowRewardCount":0,)"
      R"("adRewardCompleteCount":0})";
  return key.empty() ? json : Zelvik::UserData::AesEncrypt_ECB(json, key);
}

std::map<std::string, std::string> Identity::InJson() {
  using Json = nlohmann::ordered_json;
  // The raw string keeps the backslashes, so the name stands in the file as escapes. Its second
  // character, U+2000B, takes the pair D840 DC0B. Other entries write the hex digits in upper or
  // mixed case, so a search for one spelling would miss them.
  const std::string record = Record(Zelvik::UserData::RecordKey()), name = R"(\u5f20\ud840\udc0b)";
  const auto inString = [](const std::string& json) { return Json{{"note", json}}.dump(); };
  // Arrays nested this deep defeat a recursive parser; the Python reader still finds the name, as
  // it looks for quoted strings and not for structure.
  const std::size_t deep = 100000;
  return {
      {"zelvik/data/slot.json", R"({"saved":")" + record + R"("})"},
      {"zelvik/data/slots.json", R"({"slots":[1,")" + record + R"("]})"},
      {"zelvik/data/deeper.json", R"({"a":{"b":[{"c":")" + Record(kEarlierKey) + R"("}]}})"},
      {"zelvik/data/twice.json", Json{{"saved", Json(record).dump()}}.dump()},
      {"zelvik/data/player.json", R"({"gold":3,"player":")" + name + R"("})"},
      {"zelvik/data/note.json", inString(inString(R"({"by":"\u5F20\uD840\uDC0B"})"))},
      {"zelvik/data/names.json", R"({")" + name + R"(":{"gold":3}})"},
      {"zelvik/data/trailing.json", R"({"player":"\u5F20\uD840\udc0b",})"},
      {"zelvik/data/bom.json",
       "\xEF\xBB\xBF"
       R"({"saved":")" +
           record + R"("})"},
      {"zelvik/data/deep.json", std::string(deep, '[') + '"' + name + '"' + std::string(deep, ']')},
  };
}

// For each text the script tries 4 character shifts, 2 keys and 16 byte offsets, 128 decryptions
// in all, then does the same with every JSON string inside it. ECB blocks decrypt independently,
// so a record is found wherever it begins. A secret is listed once per file, however often it
// occurs.
std::vector<std::string> Identity::ReadIn(const std::filesystem::path& file) {
  // The script takes its arguments by position: the path, two keys, then the secrets. Only the
  // path is quoted, and it must not contain a single quote; the others must not contain spaces.
  std::istringstream lines(Shell(std::string(kReader) + " '" + file.string() + "' " +
                                 Zelvik::UserData::RecordKey() + " " + kEarlierKey + " " + kName + " " +
                                 kIdNumber));
  std::vector<std::string> finds;
  for (std::string line; std::getline(lines, line);) finds.push_back(line);
  return finds;
}
