#include <fstream>

#include "engine/storage/files.h"
#include "rough_test.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

struct CopyOfTheBundles {
  CopyOfTheBundles() { fs::copy(ShippedFolder(), bundles.path(), fs::copy_options::recursive); }
  TempFolder bundles;
};

class DamagedBundles : private CopyOfTheBundles, public RoughTest {
 protected:
  DamagedBundles() : RoughTest(bundles.path()) {}

  struct Entry {
    std::string name;
    std::size_t start, size;  ///< of its stored bytes
  };

  /// From the headers that precede the entries of a ZIP archive.
  std::vector<Entry> EntriesOf(const std::string& bundle) const {
    const std::string bytes = engine::ReadWholeFile(bundles / bundle);
    const auto number = [&](std::size_t at, int length) {
      std::size_t value = 0;
      while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at + length));
      return value;
    };
    std::vector<Entry> entries;
    for (std::size_t at = 0; bytes.compare(at, 4, "PK\3\4") == 0; at += entries.back().size) {
      const std::size_t name = at + 30, start = name + number(at + 26, 2) + number(at + 28, 2);
      entries.push_back({bytes.substr(name, number(at + 26, 2)), start, number(at + 18, 4)});
      at = start;
    }
    return entries;
  }

  /// Twice, and it is as it was.
  void Invert(const std::string& bundle, std::size_t at) const {
    std::fstream file(bundles / bundle, std::ios::in | std::ios::out | std::ios::binary);
    const char byte = static_cast<char>(~file.seekg(at).get());
    file.seekp(at).put(byte);
  }

  /// The game either plays on, or stops and names what is damaged. It never just stays empty.
  void PlayWithDamageIn(const std::string& bundle, const Entry& entry) {
    SCOPED_TRACE(bundle + ": " + entry.name);
    app.reset();
    Invert(bundle, entry.start + entry.size / 2);
    host.visible = true;
    const std::string failure = Try("restart" + kTour);
    const std::vector<std::string> errors = TakeErrors();
    // What is thrown before the first scene ends the program, like an abort.
    const bool stopped = !app || !app->failure().empty() || Value(entry.name, HasSubstr("Scenes/"));
    if (!failure.empty()) {
      EXPECT_TRUE(stopped) << failure << PrintToString(errors);
      EXPECT_THAT(failure, ContainsRegex("damaged|Cannot open the bundle"));
    }
    app.reset();
    Invert(bundle, entry.start + entry.size / 2);
  }
};

TEST_F(DamagedBundles, DamageInsideOneEntryIsPlayedAroundOrNamed) {
  for (const char* bundle :
       {"resources", "Android/gamedatas", "Android/prefabs", "Android/sounds", "Android/textures"}) {
    std::vector<Entry> entries = EntriesOf(bundle);
    ASSERT_THAT(entries, Not(IsEmpty()));
    // What the tour cannot do without comes first; the rest by chance.
    const auto vital =
        ContainsRegex("index|Main|UIRoot|Logo.*json|Window_(Start|Bag)|Mission5|BagItems|fonts/");
    for (const Entry& entry : entries) {
      if (Value(entry.name, vital)) PlayWithDamageIn(bundle, entry);
    }
    for (int round = 0; round < Rounds(3) && !entries.empty(); ++round) {
      std::swap(entries[vandal.Roll(entries.size())], entries.back());
      PlayWithDamageIn(bundle, entries.back());
      entries.pop_back();
    }
  }
}

}  // namespace
