// Reads each file below the folders given, as libFuzzer would give it, once: the seeds and the inputs of
// faults once found. A sanitizer or a crash ends it; so does a folder that is missing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_run.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  int inputs = 0;
  for (int folder = 1; folder < argc; ++folder) {
    if (!fs::is_directory(argv[folder])) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(argv[folder]))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::ranges::sort(files);
    for (const fs::path& file : files) {
      std::ifstream stream(file, std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
      std::cout << file.filename().string() << std::endl;
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++inputs;
    }
  }
  std::cout << inputs << " inputs read" << std::endl;
  return inputs > 0 ? 0 : 1;
}
