#include "assets/asset_async.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"

namespace Zelvik {

template <class T>
AssetAsync<T>::AssetAsync(std::string bundle, std::string asset, bool showLoad, Receiver receiver)
    : abName(std::move(bundle)),
      fileName(std::move(asset)),
      isShowLoad(showLoad),
      callBack(std::move(receiver)) {}

template <class T>
void AssetAsync<T>::LoadRes(std::string abName, std::string fileName, bool isShowLoad, Receiver callbanc) {
  std::make_shared<AssetAsync>(std::move(abName), std::move(fileName), isShowLoad, std::move(callbanc))
      ->Load();
}

template <class T>
void AssetAsync<T>::LoadRes(std::string abName, std::string fileName, Receiver callbanc) {
  ILoadRes(std::move(abName), std::move(fileName), std::move(callbanc));
}

template <class T>
void AssetAsync<T>::LoadRes(std::string abName, std::string fileName, Image& img) {
  // The image is tested on delivery, because the load may outlast it.
  LoadRes(std::move(abName), std::move(fileName), [image = Ref<Image>(img)](std::shared_ptr<const T> asset) {
    if constexpr (std::same_as<T, Sprite>) {
      if (image) image->sprite = std::move(asset);
    }
  });
}

template <class T>
std::shared_ptr<AssetAsync<T>> AssetAsync<T>::ILoadRes(std::string abName, std::string fileName,
                                                       Receiver callbanc) {
  auto load =
      std::make_shared<AssetAsync>(std::move(abName), std::move(fileName), false, std::move(callbanc));
  load->Load();
  return load;
}

template <class T>
void AssetAsync<T>::Load() {
  // The captured self keeps the request alive after LoadRes has dropped its own pointer; a plain
  // this would dangle.
  Asset::LoadABAsync(abName, isShowLoad, [self = this->shared_from_this()] {
    const std::shared_ptr<const T> asset = self->GetAsset();
    if (self->callBack) self->callBack(asset);
  });
}

template <class T>
std::shared_ptr<const T> AssetAsync<T>::GetAsset() const {
  std::shared_ptr<const T> asset = Asset::LoadAsset<T>(abName, fileName);
  if constexpr (std::same_as<T, Sprite>) {
    if (!asset) {
      LogInfo(fmt::format("===未找到资源[{}] int ABName[{}] 默认使用透明图片代替", fileName, abName));
      asset = Resources::LoadSprite("ZelvikMask_a");
    }
  }
  return asset;
}

// The member templates are defined in this source file, so a type without a line here compiles
// elsewhere but fails to link.
template class AssetAsync<AudioClip>;
template class AssetAsync<Font>;
template class AssetAsync<Sprite>;
template class AssetAsync<Template>;
template class AssetAsync<TextAsset>;

}  // namespace Zelvik
