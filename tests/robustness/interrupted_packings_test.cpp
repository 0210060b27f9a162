#include <algorithm>
#include <iostream>
#include <random>

#include "engine/json/json.h"
#include "killed_game.h"
#include "support/dev_server.h"

namespace {

using namespace testing;
using namespace std::chrono;
namespace fs = std::filesystem;

/// The real program packs a big save into a backup or a cloud save again and again, and is killed while it
/// packs.
class InterruptedPackings : public KilledGame {
 protected:
  /// Noise does not shrink, so packing it takes a while.
  void WriteBigSave() {
    std::mt19937 noise;
    for (int n = 0; n < 16; ++n) {
      std::string bytes(1 << 20, '\0');
      std::ranges::generate(bytes, noise);
      engine::WriteFileAtomically(data / fmt::format("zelvik/data/noise{}", n), bytes);
    }
  }

  /// What a packing under way has made: anything but finished archives in the folders that archives are
  /// packed into, and a hidden file anywhere but among the player's own backups.
  std::vector<std::string> Unfinished() const {
    std::vector<std::string> found;
    std::error_code gone;  // while the game works, a folder may go
    for (fs::recursive_directory_iterator entry(data, gone), end; !gone && entry != end;
         entry.increment(gone)) {
      const fs::path name = entry->path().lexically_relative(data);
      const std::string folder = name.parent_path();
      const bool packedInto = folder == "zip" || folder.starts_with("cos_temp/put");
      if (folder != "backups" &&
          (name.filename().string().starts_with('.') || (packedInto && name.extension() != ".zip")))
        found.push_back(name);
    }
    return found;
  }
};

TEST_F(InterruptedPackings, AfterAKillAndAStartNoUnfinishedArchiveIsLeft) {
  const DevServer server({"cloud"});
  const std::string services =
      "config " + engine::Json::parse(server.Settings(kDebugBuild)).dump() + "\n" + kServicesPage;
  WriteBigSave();

  // The player's own backup, named like a draft, and how long a backup takes from its first written byte.
  const std::string ownName = ".zip-AbCdEf.new";
  const fs::path own = data / "backups" / (ownName + ".zip");
  auto program = Start(services + fmt::format(kMakeBackup, ownName) + kGoOn);
  ASSERT_TRUE(Await([&] { return !Unfinished().empty(); }, *program)) << program->Output();
  const auto packing = steady_clock::now();
  ASSERT_TRUE(Await(own, true, *program)) << program->Output();
  const auto span = duration_cast<microseconds>(steady_clock::now() - packing);
  Stop(*program);
  const auto ownSize = file_size(own);

  const std::string packings[] = {fmt::format(kMakeBackup, "later"), kUploadSave};
  int kills = 0, midway = 0;
  for (int round = 0; round < Rounds(4); ++round) {
    program = Start(services + packings[round % std::size(packings)] + kGoOn);
    EXPECT_TRUE(Await([&] { return !Unfinished().empty(); }, *program)) << "round " << round;
    std::this_thread::sleep_for(microseconds(vandal.Roll(span.count() * 3 / 4 + 1)));
    Stop(*program);
    ++kills;
    midway += !Unfinished().empty();

    Play("wait 0.1\n");
    EXPECT_THAT(Unfinished(), IsEmpty()) << "round " << round;
  }
  std::cout << fmt::format("{} kills (a backup packs for {} µs), {} while packing\n", kills, span.count(),
                           midway);
  EXPECT_GT(midway, 0);
  ASSERT_TRUE(exists(own));
  EXPECT_EQ(file_size(own), ownSize);
}

}  // namespace
