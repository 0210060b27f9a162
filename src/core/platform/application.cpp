/*
 * Tells the package name and the system language. The name comes from the Android activity or,
 * elsewhere, from the packaged record "Host"; the language is the host's code translated through a
 * fixed table.
 */
#include "core/platform/application.h"

#include <utility>

#include "core/json/packaged_record.h"
#include "core/platform/android_java_class_mgr.h"
#include "core/platform/platform.h"
#include "engine/app/app.h"
#include "engine/reflect/declare.h"

namespace Zelvik::Application {
namespace {

struct PackageIdentity {
  std::string packageName;
};

// Codes are compared whole, so "zh" does not catch "zh-Hant" and the order of the entries does not
// matter. A code that is not listed, such as "en-US", ends as "Unknown".
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"zh", "ChineseSimplified"},
    {"zh-Hant", "ChineseTraditional"},
    {"ar", "Arabic"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

}  // namespace

RECORD(PackageIdentity) { FIELDS(packageName); }

std::string identifier() {
  if (Platform::IsRuntimeAndroid()) return AndroidJavaClassMgr::Instance().GetPackageName();
  // A missing record, or one with a value of the wrong kind, gives a default PackageIdentity and
  // so an empty name.
  return LoadPackagedRecord<PackageIdentity>("Host").packageName;
}

std::string systemLanguage() {
  for (const auto& [code, name] : kLanguageNames) {
    if (code == App::Current().host().device().language) return std::string(name);
  }
  return "Unknown";
}

}  // namespace Zelvik::Application
