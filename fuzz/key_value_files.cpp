// A file of the key-value store's file store, one for each key, as its value is read back in each of its
// types; the readers of the types agree with each other, and what is written afterwards reads back.
#include <cstdlib>
#include <iostream>
#include <utility>

#include "core/store/kv_data.h"
#include "engine/reflect/declare.h"
#include "fuzz/fuzz_run.h"

namespace {

using namespace Zelvik;

void Fail(const char* what) {
  std::cerr << what << '\n';
  std::abort();
}

struct Reward {
  std::string name;
  int gold = 0;
};
RECORD(Reward) { FIELDS(name, gold); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  KvDataConfig::Instance().saveType = KvDataSaveType::File;
  KvDataConfig::Instance().fileSavePath = run.data() / "kv";
  const std::string text = fuzz::Text(data, size);
  run.Write("kv/Mark", text);

  KvData::GetString("Mark", "");
  KvData::GetString<Reward>("Mark");
  KvData::GetBool("Mark");
  const int whole = KvData::GetInt("Mark");
  const std::int64_t wide = KvData::GetLong("Mark");
  const float real = KvData::GetFloat("Mark");
  if (text.find('.') == std::string::npos) {
    if (whole != (std::in_range<int>(wide) ? wide : 0)) Fail("The value read as an int and as a long differ");
    if (whole != 0 && real != static_cast<float>(whole))
      Fail("The value read as an int and as a float differ");
  }

  const std::string mark = "m" + text.substr(0, 64);
  KvData::SetString("Mark", mark);
  if (KvData::GetString("Mark", "") != mark) Fail("A value written to the file store did not read back");
  return 0;
}
