#pragma once

#include <string>
#include <vector>

#include "pack/art.h"
#include "pack/catalog.h"
#include "pack/template_sources.h"

// Each of these reads all the files of a folder and gives the JSON of one table of "gamedatas".
namespace pack {

/// "LanguageText". Enters the ids in the catalog.
std::string CompileTexts(const fs::path& folder, Catalog& catalog, Report& report);

/// "BagItems". Enters the items in the catalog.
std::string CompileItems(const fs::path& folder, const Art& art, const TemplateSources& templates,
                         Catalog& catalog, Report& report);

struct TipPicture {
  std::string name;
  Place place;
  std::vector<std::string> row;  ///< sprites and signs
};

struct Tips {
  std::string table;
  std::vector<TipPicture> pictures;
};

/// "TipConfig", and the pictures that it names.
Tips CompileTips(const fs::path& folder, const Art& art, const Catalog& catalog, Report& report);

}  // namespace pack
