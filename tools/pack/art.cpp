/*
 * Reads SVG sheets into parts, which are elements with an id, and symbols, which are parts with a
 * box that can be drawn as sprites. SheetReader walks each sheet depth first, rewrites classes and
 * symbols into plain markup and notes which ids an element refers to. References are checked after
 * the last sheet, because a part may be defined in a later one. Compose then follows these
 * references to give a drawing just the definitions it needs. Problems go to the report, and
 * reading goes on with the next element or sheet.
 */
#include "pack/art.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/storage/files.h"

namespace pack {
namespace {

// Set on the group around a drawing, so elements inherit it unless they or their class say
// otherwise.
constexpr const char* kNearStyle =
    R"(fill="none" stroke="#33282a" stroke-width="4.5" stroke-linejoin="round" stroke-linecap="round")";

struct ClassStyle {
  std::string_view name;
  const char *attribute, *value;
};
// A class with several attributes has a row for each, so a name may occur more than once.
constexpr ClassStyle kClassStyles[] = {
    {"mid", "stroke", "#7a6560"}, {"mid", "stroke-width", "3.5"}, {"far", "stroke", "none"},
    {"shadow", "stroke", "none"}, {"shadow", "fill", "#33282a"},  {"shadow", "fill-opacity", ".15"},
};

constexpr std::string_view kBannedElements[] = {"text", "filter", "image", "style"};
constexpr double kMaxSide = 4096;

/// Empty when the text holds anything else.
std::vector<double> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double number; in >> number;) numbers.push_back(number);
  // The loop ends at the first thing that is no number. Only at the end of the text was everything
  // read: "0 0 20x" stops at the x and gives nothing, and so does an empty text.
  return in.eof() ? numbers : std::vector<double>();
}

/// The id that an attribute points at, or nothing.
std::optional<std::string> Target(const pugi::xml_attribute& attribute) {
  const std::string_view value = attribute.value();
  // The comparison gives 0 or 1, which drops a leading hash: "#b" becomes "b".
  if (attribute.name() == std::string_view("href")) return std::string(value.substr(value.starts_with('#')));
  // Looked for in any attribute, as fill, clip-path and others can all point at a part this way.
  constexpr std::string_view kUrl = "url(#";
  const std::size_t start = value.find(kUrl);
  if (start == value.npos) return std::nullopt;
  const std::string_view rest = value.substr(start + kUrl.size());
  return std::string(rest.substr(0, rest.find(')')));
}

}  // namespace

/// Enters the parts and symbols of one sheet after another.
class SheetReader {
 public:
  SheetReader(Art& art, Report& report) : art_(art), report_(report) {}

  void Read(const fs::path& file, bool packaged) {
    const std::string text = engine::ReadWholeFile(file);
    packaged_ = packaged;
    place_ = {file.string()};
    // A view into the local text, so Advance may be called only while Read is running.
    unread_ = text;
    offset_ = 0;
    pugi::xml_document document;
    // The parser works on a copy of its own, so the text keeps its newlines in place for counting.
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
      return report_.Add(Advance(result.offset), "bad XML: {}", result.description());
    }
    Visit(document.document_element());
  }

  /// Once all sheets are read.
  void CheckUses() const {
    // Holds each use separately, so a missing part is reported at every element that wants it.
    for (const auto& [id, place] : allUses_) {
      if (!art_.parts_.contains(id)) report_.Add(place, "unknown part '#{}'", id);
    }
  }

 private:
  /// Elements are met in the file's order, so that lines are counted once.
  Place Advance(std::size_t offset) {
    const std::size_t step = std::min(offset - offset_, unread_.size());
    // LineAt counts from 1, so a step without a newline adds 0 and a step over two newlines adds
    // 2.
    place_.line += LineAt(unread_, step) - 1;
    unread_.remove_prefix(step);
    offset_ = offset;
    return place_;
  }

  /// Gives the ids that the element and its children use.
  std::vector<std::string> Visit(pugi::xml_node element) {
    // Taken before the children are visited, as they move the place onwards.
    const Place place = Advance(element.offset_debug());
    const std::string tag = element.name(), id = element.attribute("id").value();
    if (std::ranges::count(kBannedElements, tag)) report_.Add(place, "<{}> is not allowed in art", tag);
    ApplyClasses(element, place);
    // Has to precede the loop below, for Target knows only the short name. An element without the
    // attribute is left as it is.
    element.attribute("xlink:href").set_name("href");

    std::vector<std::string> uses;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
      if (const auto target = Target(attribute)) {
        uses.push_back(*target);
        allUses_.emplace_back(*target, place);
      }
    }
    for (const pugi::xml_node& child : element.children()) {
      // A part is printed with its children inside, so what they use is needed wherever the part
      // is.
      if (child.type() == pugi::node_element) std::ranges::move(Visit(child), std::back_inserter(uses));
    }

    // Comes before the printing, so that the markup holds the changed element. The tag was copied
    // above because this call renames it.
    const std::optional<Symbol> symbol = tag == "symbol" ? TakeSymbol(element, place) : std::nullopt;
    // Nothing can refer to an element without an id, but its uses still count for the parent.
    if (id.empty()) return uses;
    std::ostringstream markup;
    element.print(markup, "", pugi::format_raw);
    // A second definition of an id is reported and dropped, and its symbol with it, so parts and
    // symbols stay in step.
    const bool isNew = Define(art_.parts_, id, {place, markup.str(), uses}, "id", report_);
    if (isNew && symbol) art_.symbols_.emplace(id, *symbol);
    return uses;
  }

  /// As attributes, not as a style sheet, so that the element's own attributes win.
  void ApplyClasses(pugi::xml_node element, const Place& place) {
    const pugi::xml_attribute classes = element.attribute("class");
    if (!classes) return;
    std::istringstream names(classes.value());
    for (std::string name; names >> name;) {
      if (!std::ranges::count(kClassStyles, name, &ClassStyle::name)) {
        report_.Add(place, "unknown class '{}'", name);
      }
      for (const ClassStyle& style : kClassStyles) {
        // The first class to set an attribute wins as well. With "mid far" the stroke is that of
        // mid, and far finds it already taken.
        if (style.name != name || element.attribute(style.attribute)) continue;
        element.append_attribute(style.attribute) = style.value;
      }
    }
  }

  /// Leaves a plain group, which a <use> neither scales nor clips.
  std::optional<Symbol> TakeSymbol(pugi::xml_node element, const Place& place) {
    // Read before the attribute is removed two lines below.
    const std::vector<double> box = Numbers(element.attribute("viewBox").value());
    element.set_name("g");
    element.remove_attribute("viewBox");
    // The count is tested before the sides are looked at, which keeps the indexes within the
    // vector.
    if (!element.attribute("id") || box.size() != 4 || std::min(box[2], box[3]) <= 0 ||
        std::max(box[2], box[3]) > kMaxSide) {
      report_.Add(place, "a symbol needs an id and a viewBox \"x y w h\" with sides of up to {}", kMaxSide);
      return std::nullopt;
    }

    // The bare presence of the attribute is enough; only the value "false" turns it off.
    const pugi::xml_attribute bleed = element.attribute("data-bleed");
    Symbol symbol{.place = place,
                  .box = {box[0], box[1], box[2], box[3]},
                  .bleeds = bleed && bleed.value() != std::string_view("false"),
                  .packaged = packaged_};
    if (const pugi::xml_attribute slice = element.attribute("data-slice")) {
      std::vector<double> sides = Numbers(slice.value());
      if (sides.size() == 1) sides = std::vector(4, sides[0]);
      // The first and third borders share the width, the second and fourth the height. In a box of
      // 20 by 20, a slice of 10 just fits, and 11 does not.
      if (sides.size() == 4 && sides[0] + sides[2] <= box[2] && sides[1] + sides[3] <= box[3]) {
        symbol.slice = {sides[0], sides[1], sides[2], sides[3]};
      } else {
        // The symbol is kept without a slice, so that uses of it do not bring up further problems.
        report_.Add(place, "data-slice needs one or four borders that fit into the box");
      }
    }
    return symbol;
  }

  Art& art_;
  Report& report_;
  std::vector<std::pair<std::string, Place>> allUses_;

  // The sheet being read.
  bool packaged_ = false;
  Place place_;
  std::string_view unread_;
  std::size_t offset_ = 0;
};

std::string Box::Attributes() const {
  return fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", x, y, width, height);
}

Art::Art(const fs::path& folder, Report& report) {
  SheetReader reader(*this, report);
  for (const fs::path& file : FilesUnder(folder, ".svg")) {
    // The name is empty for a file outside the resources folder, which makes its symbols not
    // packaged.
    reader.Read(file, !NameWithin(folder / "resources", file).empty());
  }
  reader.CheckUses();
}

// Null when there is no such sprite. The pointer leads into the map, so it is good only as long as
// this Art.
const Symbol* Art::Find(const std::string& sprite) const {
  const auto found = symbols_.find(sprite);
  return found == symbols_.end() ? nullptr : &found->second;
}

Drawing Art::Compose(Box box, const std::string& body, std::vector<std::string> uses) const {
  std::string definitions;
  // Each part is defined once however often it is used, and parts that use each other in a circle
  // come to an end.
  std::set<const Part*> taken;
  while (!uses.empty()) {
    const auto found = parts_.find(uses.back());
    uses.pop_back();
    // An unknown id is passed over here, as CheckUses has already reported it.
    if (found == parts_.end() || !taken.insert(&found->second).second) continue;
    definitions += found->second.markup;
    std::ranges::copy(found->second.uses, std::back_inserter(uses));
  }
  return {box, fmt::format("<defs>{}</defs><g {}>{}</g>", definitions, kNearStyle, body)};
}

// The sprite must exist, since the lookup throws otherwise; Find tells beforehand.
Drawing Art::Draw(const std::string& sprite) const {
  return Compose(symbols_.at(sprite).box, fmt::format(R"(<use href="#{}"/>)", sprite), {sprite});
}

// The result only refers to the sprite, so whoever hands it to Compose must list the sprite among
// the uses. Scaling comes before moving: with x 10 and scale 2, a point at 3 lands at 16. The clip
// is measured in the group's own units and scales along with the sprite.
std::string Art::Placed(const std::string& sprite, double x, double y, double scale) const {
  // The raw strings need a delimiter of their own, because the markup contains a closing bracket
  // followed by a quote.
  return fmt::format(R"svg(<clipPath id="{0}.box"><rect {1}/></clipPath>)svg"
                     R"svg(<g transform="translate({2} {3}) scale({4})" clip-path="url(#{0}.box)">)svg"
                     R"svg(<use href="#{0}"/></g>)svg",
                     sprite, symbols_.at(sprite).box.Attributes(), x, y, scale);
}

}  // namespace pack
