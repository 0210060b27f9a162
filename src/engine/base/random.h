#pragma once

#include <cstdint>

/// Chance for play, not for secrets. The host gives the first seed. Main thread only.
namespace engine::Random {

void Seed(std::uint64_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace engine::Random
