/*
 * Turns the number of an ending into its texts, its picture and two stored flags, collected and
 * viewed. The flags are separate settings, so an ending can be collected and still count as new.
 * AddPicture returns a node even without a template, so callers need no check.
 */
#include "game/windows/endings.h"

#include "engine/animation/animator.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/data/game_data_manager.h"
#include "game/text/language_manager.h"

namespace Brisel1::Endings {

namespace {

// The 42 names take 200 to 241, so they stay clear of the hints up to 100 endings.
constexpr int kFirstNameText = 200;
constexpr int kFirstHintText = 300;

// Progress is stored under these keys, for example Collect7 and IsClickCollect7, so another
// spelling would no longer find it.
std::string CollectedKey(int ending) { return "Collect" + std::to_string(ending); }
std::string ViewedKey(int ending) { return "IsClickCollect" + std::to_string(ending); }

}  // namespace

std::string Name(int ending) { return GetText(kFirstNameText + ending); }
std::string Hint(int ending) { return GetText(kFirstHintText + ending); }

Node& AddPicture(int ending, Node& holder, Motion motion) {
  const std::string name = "Ending" + std::to_string(ending);
  const TemplatePtr source =
      AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, name);
  if (!source) return Node::Create(name, &holder);

  // Built out of sight, so that a still picture keeps the pose of its template.
  Node& wings = Node::Create(name, &holder);
  wings.SetActive(false);
  Node& picture = source->Instantiate(&wings);
  if (motion == Motion::Still) {
    for (Animator* animator : picture.GetComponentsInChildren<Animator>()) animator->SetEnabled(false);
  }
  // The picture has to leave wings before DestroyNow, which would take it along.
  picture.SetParent(&holder);
  wings.DestroyNow();
  return picture;
}

bool IsCollected(int ending) { return GameDataManager::GetSetttingData(CollectedKey(ending), false); }
bool Collect(int ending) { return GameDataManager::MarkSetting(CollectedKey(ending)); }

bool IsViewed(int ending) { return GameDataManager::GetSetttingData(ViewedKey(ending), false); }
void MarkViewed(int ending) { GameDataManager::MarkSetting(ViewedKey(ending)); }

}  // namespace Brisel1::Endings
