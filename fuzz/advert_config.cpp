// The advert weights, packaged or from a server. Whatever the text, each list holds only networks with a
// share of the draw that is not negative, all shares together fit the draw, and every draw gives a network of
// its list: the one in whose share the number lies.
//
// An input that begins with a control byte below the tab describes the weights instead of being their text:
// the target writes the text, so that every input reaches the checks of the networks and their numbers (a few
// in a hundred texts grown by chance parse as weights at all). Each of the bytes that follow is read in turn,
// and as 0 past the end:
//   flags                bit 0: the text holds interstitial weights too
//   for each list        a byte of counts (keys in its low half, numbers in its high half), a byte for each
//                        key (a network, or one name that is none) and 4 bytes for each number
//                        (little-endian)
//   two numbers          the plays of one advert in a row and the time between interstitials (4 bytes each)
// The lists are "cn" and "other", then those of the interstitials.
#include <array>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "fuzz/fuzz_run.h"
#include "sdk/ads/selection/ad_random_ctr.h"

namespace {

using Z_SDK::ItemRandomObject;
using Candidates = std::vector<ItemRandomObject>;

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << what << "\n";
  std::abort();
}

bool Holds(const Candidates& list, const ItemRandomObject& entry) {
  for (const ItemRandomObject& candidate : list) {
    if (candidate.name == entry.name && candidate.item == entry.item && candidate.Weight == entry.Weight)
      return true;
  }
  return false;
}

void CheckList(const Candidates& list, const char* which) {
  std::int64_t total = 0;
  for (const ItemRandomObject& entry : list) {
    if (entry.Weight < 0) Fail(std::string("A negative weight in ") + which);
    total += entry.Weight;
  }
  if (total > std::numeric_limits<int>::max())
    Fail(std::string("The shares do not fit the draw in ") + which);
  if (list.empty()) return;

  // The number drawn lies in one share, or on an edge, where any candidate may be given.
  std::int64_t start = 0;
  for (const ItemRandomObject& entry : list) {
    if (entry.Weight > 1) {
      const ItemRandomObject drawn = Z_SDK::AdRandomCtr::ItemAt(list, static_cast<int>(start + 1));
      if (drawn.item != entry.item) Fail(std::string("A draw gives another share's network in ") + which);
    }
    start += entry.Weight;
  }
  if (!Holds(list, Z_SDK::AdRandomCtr::GetItemRandom3(list)) ||
      !Holds(list, Z_SDK::AdRandomCtr::GetRandomItem2(list))) {
    Fail(std::string("A draw gives a network of no candidate in ") + which);
  }
}

/// The networks by their names, and last a name that is none.
constexpr std::array<const char*, 18> kNetworks = {
    "A_Auto",   "A_OPPO",     "A_VIVO",     "A_GDT",   "A_M4399",    "A_TTAd",
    "A_Admob",  "A_EngineAd", "A_VungleAd", "A_ZUD",   "A_FaceBook", "A_MTGAD",
    "A_TanvAD", "A_Xiaomi",   "A_Huawei",   "A_Honor", "A_Config",   "A_GDTx"};

/// Reads the description's bytes in turn, and 0 past its end.
class Description {
 public:
  Description(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t Number() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(bits);
  }

  std::string List() {
    const std::uint8_t counts = Byte();
    std::string keys, numbers;
    for (int key = 0; key < (counts & 0x0f); ++key)
      keys += std::string(key ? "," : "") + "\"" + kNetworks[Byte() % kNetworks.size()] + "\"";
    for (int number = 0; number < counts >> 4; ++number)
      numbers += (number ? "," : "") + std::to_string(Number());
    return "{\"key\":[" + keys + "],\"value\":[" + numbers + "]}";
  }
  std::string Kind() {
    std::string text = "\"cn\":" + List();
    text += ",\"other\":" + List();
    return text;
  }
  std::string Text() {
    const bool interstitials = (Byte() & 1) != 0;
    std::string text = "{" + Kind();
    const std::string interstitial = interstitials ? ",\"InterstitialAd\":{" + Kind() + "}" : "";
    text += ",\"oneAdPlayMaxCount\":" + std::to_string(Number());
    text += ",\"InterstitialAdTime\":" + std::to_string(Number());
    return text + interstitial + "}";
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  const bool described = size > 0 && data[0] < '\t';
  Z_SDK::AdRandomCtr::InitRandomConfig(described ? Description(data + 1, size - 1).Text()
                                                 : fuzz::Text(data, size));
  const Z_SDK::AdRandomCtr::Weights& weights = Z_SDK::AdRandomCtr::Current();
  CheckList(weights.cn, "cn");
  CheckList(weights.other, "other");
  CheckList(weights.cnInterstitialAd, "the interstitials' cn");
  CheckList(weights.otherInterstitialAd, "the interstitials' other");
  return 0;
}
