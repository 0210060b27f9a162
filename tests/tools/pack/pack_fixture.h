/*
 * Gives a packer test its own content, bundle, cache and font paths in a temporary folder. A test
 * writes sources, calls Pack to turn them into bundles, and then reads the result with Open; an
 * empty string from Pack means that no problem was reported.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/storage/files.h"
#include "pack/packer.h"
#include "support/app_test.h"

/// A content folder of its own, empty at first.
class PackTest : public AppTest {
 protected:
  PackTest() { engine::WriteFileAtomically(options.font, "a font"); }

  void Write(const std::string& path, std::string_view text) const {
    // Tests pass only the symbols and definitions of an SVG; the root element is added here.
    const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg">)" + std::string(text) + "</svg>";
    pack::Publish(options.content / path, path.ends_with(".svg") ? sheet : text);
  }

  /// The problems, a line each, with paths from the content folder.
  std::string Pack() const {
    std::string text;
    for (const std::string& line : pack::Pack(options)) text += (text.empty() ? "" : "\n") + line;
    const std::string prefix = options.content.string() + "/";
    // Removes the folder's changing name wherever it occurs, so expected messages can be fixed
    // text.
    for (std::size_t at; (at = text.find(prefix)) != text.npos;) text.erase(at, prefix.size());
    return text;
  }

  engine::BundlePtr Open(const std::string& bundle) const {
    // The resources bundle lies directly in the output folder, the others in its Android folder.
    return engine::Bundle::Open(options.out / (bundle == "resources" ? "" : "Android") / bundle);
  }

  const pack::Options options{temp / "content", temp / "bundles", temp / "cache", temp / "font"};
};

/// A red sprite of 64 by 32 units.
inline constexpr const char* kBrick =
    R"(<symbol id="brick" viewBox="0 0 64 32"><rect width="64" height="32" fill="red" class="far"/></symbol>)";
inline constexpr const char* kText124 = "124: {zh: 好, en: OK, ja: はい, ru: Ок, fr: Oui, de: Ja, ko: 네}";
