/*
 * Loads the networks' weights from JSON into state that lasts for the run, and draws entries by
 * weight. InitRandomConfig fills the candidate lists that Current hands out, and until then those
 * lists are empty. There are two families of draws: GetItemRandom3 reseeds and uses the game's
 * shared generator, while GetRandomItem2 and RankByWeight each build their own from a system seed.
 */
#include "sdk/ads/selection/ad_random_ctr.h"

#include <openssl/rand.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <stdexcept>

#include "core/http/http_client.h"
#include "core/log/log.h"
#include "core/tools/random_tools.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/json/parse_json.h"
#include "engine/reflect/declare.h"

namespace Z_SDK::AdRandomCtr {
namespace {

using Candidates = std::vector<ItemRandomObject>;

// The two lists are parallel: the weight of key[i] is value[i]. Surplus values are ignored, but a
// key without a value is a fault.
struct AdConfigItem {
  std::vector<std::string> key;  ///< members of `ADTYPE`
  std::vector<int> value;
};

/// The text is the one for rewarded adverts, and may hold another under "InterstitialAd".
struct AdConfig {
  AdConfigItem cn, other;
  int oneAdPlayMaxCount = 2;
  int InterstitialAdTime = 240;
};

RECORD(AdConfigItem) { FIELDS(key, value); }
RECORD(AdConfig) { FIELDS(cn, other, oneAdPlayMaxCount, InterstitialAdTime); }

// Clamps instead of wrapping, so a sum beyond the range of int becomes its largest value and not a
// negative one.
int Saturated(std::int64_t number) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// The shares of one list lie side by side below the largest draw, so no weight may be negative and all of
/// them together must fit.
void AppendCandidates(const Json& json, const std::string& section, const AdConfigItem& item,
                      Candidates& list) {
  // Checked on the JSON itself, because in the config that was read a missing section looks the
  // same as an empty one.
  if (!json.contains(section)) throw std::runtime_error("it has no section " + section);
  std::int64_t total = 0;
  for (int index = 0; const std::string& name : item.key) {
    const std::optional<ADTYPE> adtype = ParseEnum<ADTYPE>(name);
    if (!adtype) throw std::runtime_error(name + " is no advert network");
    if (index >= std::ssize(item.value)) throw std::runtime_error(name + " has no weight");
    // A configured 30 becomes a share of 3000. The product is formed in 64 bits, since 100 times a
    // large int would overflow before the check on the total could catch it.
    const std::int64_t weight = std::int64_t{100} * item.value[index];
    if (weight < 0) throw std::runtime_error(name + " has a negative weight");
    total += weight;
    if (total > std::numeric_limits<int>::max()) throw std::runtime_error(name + " weighs too much");
    list.push_back({{static_cast<int>(weight)}, index, name, *adtype});
    ++index;
  }
}

AdConfig LoadKind(const Json& json, int& repeatLimit, Candidates& cn, Candidates& other) {
  AdConfig config;
  ReadValue(TypeOf<AdConfig>(), &config, json);
  repeatLimit = config.oneAdPlayMaxCount;
  AppendCandidates(json, "cn", config.cn, cn);
  AppendCandidates(json, "other", config.other, other);
  return config;
}

int TotalWeight(const Candidates& list) {
  std::int64_t total = 0;
  for (const ItemRandomObject& entry : list) total += entry.Weight;
  return Saturated(total);
}

/// From 0 up to but not including `end`.
std::int64_t Draw(std::mt19937& generator, std::int64_t end) {
  // The distribution needs a lower bound that is not above the upper one, so an `end` of 0 is
  // treated as the single value 0.
  return std::uniform_int_distribution<std::int64_t>(0, std::max<std::int64_t>(end - 1, 0))(generator);
}

}  // namespace

const Weights& Current() { return RunLocal<Weights>(); }

void InitRandomConfig(const std::optional<std::string>& configJson) {
  Log::i(configJson ? "===使用广告服务器配置!" : "===使用广告默认配置!");
  Weights& weights = RunLocal<Weights>();
  // The old candidates go before anything is parsed. After a fault the lists hold just what was
  // appended up to it: an error in "other" still leaves "cn" filled. The limits are not reset here
  // and keep their values until a load replaces them.
  weights.cn = weights.other = weights.cnInterstitialAd = weights.otherInterstitialAd = {};
  try {
    const Json json = ParseJson(configJson ? *configJson : Resources::LoadText("adsdkconfig").value_or(""));
    LoadKind(json, weights.oneAdPlayMaxCount, weights.cn, weights.other);
    const Json interstitial = json.value("InterstitialAd", Json());
    // Rewarded adverts are loaded by now. Without this section the interstitial lists stay empty,
    // and the limit and waiting time keep their former values.
    if (interstitial.is_null()) return;
    const AdConfig config = LoadKind(interstitial, weights.oneAdPlayMaxCountInterstitialAd,
                                     weights.cnInterstitialAd, weights.otherInterstitialAd);
    weights.InterstitialAdWaitTime = config.InterstitialAdTime;
  } catch (const std::exception& error) {
    LogError(std::string("The advert weights are faulty: ") + error.what());
  }
}

void InitRandomConfigUrl(const std::string& url) {
  HttpClient::Get(url, [](const HttpRet& ret) {
    if (ret.isOk()) LogInfo("SeverConfig:" + ret.text());
  });
}

ItemRandomObject GetItemRandom3(const Candidates& itest) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // The clock is counted in steps of 100 ns and cut to its low 32 bits, so the seeds repeat after
  // about 429 s.
  const Ticks now = std::chrono::duration_cast<Ticks>(Time::WallClock().time_since_epoch());
  Random::Seed(static_cast<std::uint32_t>(now.count()));
  return ItemAt(itest, Random::Range(0, TotalWeight(itest)));
}

ItemRandomObject ItemAt(const Candidates& itest, int drawn) {
  std::int64_t start = 0;
  for (const ItemRandomObject& entry : itest) {
    // Both edges are excluded. With weights 3000 and 5000, a draw of 1 to 2999 gives the first
    // entry and 3001 to 7999 the second, while 0, 3000 and 8000 match neither and fall to the even
    // draw below. An entry of weight 0 can win only there.
    if (start < drawn && drawn < start + entry.Weight) return entry;
    start += entry.Weight;
  }
  return Tools::RandomSortList(itest).at(0);
}

std::int32_t GetRandomSeed() {
  unsigned char bytes[4];
  // Failure throws, so that no generator is ever seeded from bytes that were not filled.
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("The system gives no random bytes");
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

ItemRandomObject GetRandomItem2(const Candidates& list) {
  std::mt19937 generator(GetRandomSeed());
  std::int64_t rest = Draw(generator, TotalWeight(list));
  const ItemRandomObject* winner = &list.at(0);
  for (const ItemRandomObject& entry : list) {
    // With weights 30 and 50 the draw lies in 0 to 79. A draw of 30 still takes the first entry;
    // 31 leaves a rest of 1 and takes the second.
    if (entry.Weight >= rest) {
      winner = &entry;
      break;
    }
    rest -= entry.Weight;
  }
  LogInfo("恭喜获得一个" + NameOf(winner->adtype));
  return *winner;
}

std::vector<std::size_t> RankByWeight(const std::vector<int>& weights) {
  std::mt19937 generator(GetRandomSeed());
  // The sum starts from the number of entries, so there is room for chance even if all weights are
  // 0. For weights 10 and 50 `end` is 62, and the scores lie in 11 to 72 and 51 to 112: the heavy
  // entry usually wins, but the light one can.
  const std::int64_t end = std::accumulate(weights.begin(), weights.end(), std::int64_t{std::ssize(weights)});
  std::vector<std::int64_t> scores;
  for (const int weight : weights) scores.push_back(weight + Draw(generator, end) + 1);

  std::vector<std::size_t> ranking(weights.size());
  std::iota(ranking.begin(), ranking.end(), 0);
  // Sorts the indices by the scores they point to, which leaves the scores in place for the
  // lookup.
  std::ranges::sort(ranking, std::greater(), [&](std::size_t index) { return scores[index]; });
  return ranking;
}

}  // namespace Z_SDK::AdRandomCtr
