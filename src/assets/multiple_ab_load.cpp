/*
 * Requests every bundle of a list without waiting between them and reports once: completion when
 * the last has arrived, failure at the first that fails.
 */
#include "assets/multiple_ab_load.h"

#include <utility>

#include "assets/asset.h"

namespace Zelvik {
namespace {

void CallOnce(Action& callback) {
  // The callback is emptied before it runs, so a second failure finds nothing to call.
  if (const Action taken = std::exchange(callback, nullptr)) taken();
}

}  // namespace

MultipleAbLoad::MultipleAbLoad(std::vector<std::string> names, bool showLoad, Action complete, Action fiald)
    : abNames(std::move(names)),
      onComplete(std::move(complete)),
      onFiald(std::move(fiald)),
      isShowLoad(showLoad) {
  // Empty names go now, so that the count to reach covers only real requests.
  std::erase(abNames, "");
}

void MultipleAbLoad::Load() {
  if (abNames.empty()) return CallOnce(onComplete);
  const auto self = shared_from_this();
  const auto completed = [self] {
    if (++self->loadCout == self->abNames.size()) CallOnce(self->onComplete);
  };
  const auto failed = [self] { CallOnce(self->onFiald); };
  for (const std::string& name : abNames) Asset::LoadABAsync(name, isShowLoad, completed, failed);
}

}  // namespace Zelvik
