#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

/// At any depth, sorted. A missing folder has none.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension);

/// The path from `folder` without the extension; empty for a file that lies elsewhere.
std::string NameWithin(const fs::path& folder, const fs::path& file);

/// The line, counted from 1, that holds this byte.
int LineAt(std::string_view text, std::size_t offset);

/// Leaves a file that already holds these bytes alone. Readers and other writers never see half a file.
void Publish(const fs::path& file, std::string_view bytes);

}  // namespace pack
