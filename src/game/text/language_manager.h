#pragma once

#include <string>
#include <unordered_map>

#include "core/namespaces.h"
#include "game/text/text_id.h"

namespace Brisel1 {

/// The text table, in the language that the player chose.
class LanguageManager {
 public:
  /// Languages count from 1: Chinese, English, Japanese, Russian, French, German, Korean.
  static constexpr int kLanguageCount = 7;

  static LanguageManager& Instance();

  void Init() { RefreshTexts(); }
  /// Follows the "Language" preference, and sets it on the first start. Every `LocalText` follows too.
  void RefreshTexts();
  /// The device's language; English when we do not speak it.
  static int GetNowLanguage();

  /// Empty, with an error line, for an id that the table lacks.
  std::string GetText(const std::string& id) const;

  /// The language of the texts. Unlike the preference, it outlasts a reset of the saves.
  int m_LanguageNow = 0;

 private:
  std::unordered_map<std::string, std::string> m_TextDic;
};

inline std::string GetText(int id) { return LanguageManager::Instance().GetText(std::to_string(id)); }
inline std::string GetText(TextID id) { return GetText(static_cast<int>(id)); }

}  // namespace Brisel1
