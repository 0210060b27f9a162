/*
 * Draws numbers from one 64-bit Mersenne Twister, made afresh for each run.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/run_local.h"

namespace engine::Random {
namespace {

// A type of its own gives the generator its own RunLocal slot.
struct Generator : std::mt19937_64 {};

}  // namespace

void Seed(std::uint64_t seed) { RunLocal<Generator>().seed(seed); }

int Range(int min, int max) {
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(RunLocal<Generator>());
}

float Range(float min, float max) {
  return max <= min ? min : std::uniform_real_distribution(min, max)(RunLocal<Generator>());
}

}  // namespace engine::Random
