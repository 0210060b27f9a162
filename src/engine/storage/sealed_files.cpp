/*
 * Remembers which files must not be written again, as a set of paths under a mutex.
 */
#include "engine/storage/sealed_files.h"

#include <mutex>
#include <set>

#include "engine/base/run_local.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Seals {
  std::mutex mutex;
  std::set<fs::path> files;
};

// Compares spelling, not files: `a/../b` and `b` become the same key, but symbolic links are not
// followed. Adding and asking must both go through this.
fs::path Normal(const fs::path& file) { return absolute(file).lexically_normal(); }

}  // namespace

void SealFile(const fs::path& file) {
  Seals& seals = RunLocal<Seals>();
  const std::scoped_lock lock(seals.mutex);
  seals.files.insert(Normal(file));
}

bool IsSealed(const fs::path& file) {
  Seals& seals = RunLocal<Seals>();
  const std::scoped_lock lock(seals.mutex);
  return !seals.files.empty() && seals.files.contains(Normal(file));
}

}  // namespace engine
