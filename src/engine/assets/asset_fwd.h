#pragma once

#include <memory>

namespace engine {

// Assets never change once loaded, and stay in memory for as long as somebody holds them.
struct AudioClip;
struct Font;
struct Sprite;
class Template;
struct TextAsset;

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using FontPtr = std::shared_ptr<const Font>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TemplatePtr = std::shared_ptr<const Template>;
using TextAssetPtr = std::shared_ptr<const TextAsset>;

}  // namespace engine
