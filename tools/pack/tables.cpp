/*
 * Compiles folders of YAML into the JSON tables for texts, items and tips. `ReadRows` merges the
 * files of a folder into one sorted map, so the order of a table follows its keys and not its
 * files. Each compiler then checks keys and references, reports what is wrong and carries on with
 * the rest. `CompileTexts` and `CompileItems` enter names in the catalog, while `CompileTips` only
 * reads it, so the texts must be compiled first with the same catalog.
 */
#include "pack/tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/json/json.h"
#include "pack/tip_picture.h"
#include "pack/value.h"

namespace pack {
namespace {

using engine::Json;

/// In the order of the table's columns.
constexpr std::string_view kLanguages[] = {"zh", "en", "ja", "ru", "fr", "de", "ko"};
/// In the order of their numbers.
constexpr std::string_view kItemTypes[] = {"Normal", "BagPop", "Tip", "Combi", "Split"};
constexpr std::string_view kItemKeys[] = {"sprite", "type"};
constexpr std::string_view kTipKeys[] = {"title", "done", "picture"};

/// The top-level members of all files, by name or by number.
template <class Key>
std::map<Key, Value> ReadRows(const fs::path& folder, std::string_view kind, Report& report) {
  // A key that appears twice, even in different files, is reported by `Define`, and the first row
  // stays. Numbers sort by value, so 2 comes before 10.
  std::map<Key, Value> rows;
  for (const fs::path& file : FilesUnder(folder, ".yaml")) {
    for (const Value& row : LoadYaml(file, report).items) {
      if constexpr (std::same_as<Key, std::string>) {
        Define(rows, row.key, row, kind, report);
      } else if (const auto number = ParseNumber<Key>(row.key)) {
        Define(rows, *number, row, kind, report);
      } else {
        report.Add(row.place, "the {} '{}' is not a number", kind, row.key);
      }
    }
  }
  return rows;
}

/// Empty when the member is missing.
std::string TextOf(const Value& map, std::string_view key) {
  const Value* member = map.Find(key);
  return member ? member->text : "";
}

// The row {"Key", "icon", "0"} becomes {"Infos":[{"Texts":["Key","icon","0"]}]}. Without rows,
// `Infos` is still an array.
std::string GameDatas(const std::vector<std::vector<std::string>>& rows) {
  Json infos = Json::array();
  for (const auto& row : rows) infos.push_back({{"Texts", row}});
  return Json{{"Infos", infos}}.dump();
}

// Joins the flags with commas: `done: [a, b]` gives "a,b". The flags themselves are not checked
// here.
std::string ReadCondition(const Value& tip) {
  std::vector<std::string> flags;
  if (const Value* done = tip.Given("done")) {
    for (const Value& flag : done->AsList()) flags.push_back(flag.text);
  }
  return fmt::format("{}", fmt::join(flags, ","));
}

// An unknown name is reported and left out, and the others keep their order, so the row can be
// shorter than what was written.
std::vector<std::string> ReadPictureRow(const Value& tip, const Art& art, Report& report) {
  const Value* picture = tip.Given("picture");
  if (!picture || picture->AsList().empty()) {
    report.Add(tip.place, "a tip needs a picture");
    return {};
  }
  std::vector<std::string> row;
  for (const Value& item : picture->AsList()) {
    const std::string& name = item.text;
    if (IsTipSign(name) || art.Find(name)) {
      row.push_back(name);
    } else {
      report.Add(item.place, "unknown sprite '{}'", name);
    }
  }
  return row;
}

}  // namespace

std::string CompileTexts(const fs::path& folder, Catalog& catalog, Report& report) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& [id, text] : ReadRows<int>(folder, "text id", report)) {
    ExpectKeys(text, kLanguages, report);
    // Starts the row with a single cell, the id; the languages follow in the order of
    // `kLanguages`.
    std::vector<std::string>& row = rows.emplace_back(1, std::to_string(id));
    catalog.Add("text", row[0]);
    std::vector<std::string_view> missing;
    for (const std::string_view language : kLanguages) {
      // A missing language still gets its empty cell, or all later ones would slip into the wrong
      // column. With only zh and en given, the row has 8 cells and one report names the other
      // five.
      if (row.emplace_back(TextOf(text, language)).empty()) missing.push_back(language);
    }
    if (!missing.empty()) report.Add(text.place, "text {} lacks {}", id, fmt::join(missing, ", "));
  }
  return GameDatas(rows);
}

std::string CompileItems(const fs::path& folder, const Art& art, const TemplateSources& templates,
                         Catalog& catalog, Report& report) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& [name, item] : ReadRows<std::string>(folder, "item", report)) {
    ExpectKeys(item, kItemKeys, report);
    // Entered before the checks, so a fault in the item does not make its name unknown elsewhere.
    catalog.Add("item", name);

    // The game looks for an item's picture in "textures" and for its pop-up in "prefabs", and nowhere else.
    const std::string sprite = TextOf(item, "sprite");
    if (const Symbol* symbol = art.Find(sprite); !symbol) {
      report.Add(item.place, "unknown sprite '{}'", sprite);
    } else if (symbol->packaged) {
      report.Add(item.place, "an item cannot use the packaged sprite '{}'", sprite);
    }
    const std::string type = item.Given("type") ? TextOf(item, "type") : "Normal";
    // The pop-up is found by the item's own name. A packaged template does not count, since
    // `Packer` puts it in the resources instead of the prefabs.
    if (const TemplateSource* popUp = templates.Find(name); type == "BagPop" && (!popUp || popUp->packaged)) {
      report.Add(item.place, "the BagPop item '{}' needs a template of that name", name);
    }

    // The position in `kItemTypes` is the number in the table: Normal is 0, BagPop 1, Split 4.
    // Reordering the list changes the tables. An unknown type has no number, so its row is left
    // out.
    const auto found = std::ranges::find(kItemTypes, type);
    if (found == std::end(kItemTypes)) {
      report.Add(item.place, "unknown item type '{}' (known: {})", type, fmt::join(kItemTypes, ", "));
    } else {
      rows.push_back({name, sprite, std::to_string(found - kItemTypes)});
    }
  }
  return GameDatas(rows);
}

Tips CompileTips(const fs::path& folder, const Art& art, const Catalog& catalog, Report& report) {
  Json rows = Json::array();
  std::vector<TipPicture> pictures;
  for (const auto& [position, tips] : ReadRows<int>(folder, "play position", report)) {
    int number = 0;
    for (const Value& tip : tips.AsList()) {
      ExpectKeys(tip, kTipKeys, report);
      // Counts from 1 within each position, faulty tips included: the second tip at position 3 is
      // "3_2" with the picture "tip_3_2". A tip inserted before others renames those after it.
      const std::string id = fmt::format("{}_{}", position, ++number), picture = "tip_" + id;
      const std::string title = TextOf(tip, "title");
      // A title is the id of a text, as `CompileTexts` entered it.
      if (!catalog.Has("text", title)) report.Add(tip.place, "unknown text '{}'", title);
      // The pictures of tips are added as sprites beside those of the art, so their names must not
      // meet. The report points at the sprite, as that is the one to rename.
      if (const Symbol* taken = art.Find(picture)) {
        report.Add(taken->place, "the name '{}' belongs to the picture of a tip", picture);
      }
      // Each tip adds one picture and one row together, so every `PicName` has an entry in
      // `pictures`, even if its row is empty.
      pictures.push_back({picture, tip.place, ReadPictureRow(tip, art, report)});
      rows.push_back({{"ID", id},
                      {"PicName", picture},
                      {"UseGold", 0},
                      {"Condition", ReadCondition(tip)},
                      {"InScene", ""},
                      {"TipLanguage", title}});
    }
  }
  return {Json{{"TipConfig", rows}}.dump(), std::move(pictures)};
}

}  // namespace pack
