/*
 * Carries the state and callbacks that the request kinds share. Create copies the bundle's
 * manifest entry, Join collects callers, and Report hands the ended attempt to the loader, which
 * answers with OnComplete.
 */
#include "assets/asset_request.h"

#include <utility>

#include "assets/asset.h"
#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "engine/base/log.h"

namespace Zelvik {

Node& AssetRequestBase::NewNode() {
  return Node::Create("", &MonoSingletonCreator::BuildPath("[AssetRequest]"));
}

void AssetRequestBase::Create(const std::string& sbName, bool isShowLoadUI, Action complete, Action fiald) {
  node().name = abName = sbName;
  isShowLoad = isShowLoadUI;
  Join(std::move(complete), std::move(fiald));
  const ABConfig& config = AssetConfig::GetAbConfig(sbName);
  realName = config.RealName;
  md5 = config.Md5;
}

void AssetRequestBase::Join(Action complete, Action fiald) {
  if (complete) onComplete.push_back(std::move(complete));
  if (fiald) onFiald.push_back(std::move(fiald));
}

void AssetRequestBase::OnComplete() { Finish(onComplete); }

void AssetRequestBase::OnFiald() {
  Guarded([this] { Finish(onFiald); });
}

void AssetRequestBase::Finish(const std::vector<Action>& callbacks) {
  Destroy();
  // Gets the flag that the request was created with; callers who joined later do not change it.
  if (const auto& hide = Asset::OnHideResLoad()) hide(isShowLoad);
  for (const Action& callback : callbacks) callback();
}

void AssetRequestBase::SetUseTime() { useTime = AssetUtility::NowTime() - startTime; }

void AssetRequestBase::Report() {
  // Subtracts startTime, so a request has to set that before it reports, or the result counts from
  // 1970.
  SetUseTime();
  // Empties OnDone before calling it, so a second Report does nothing.
  if (const auto done = std::exchange(OnDone, nullptr)) done(*this);
}

}  // namespace Zelvik
