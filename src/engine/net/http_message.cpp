/*
 * Finds and replaces entries in a header list by name, ignoring letter case.
 */
#include "engine/net/http_message.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
  // The first match wins; a header present with an empty value reads like an absent one.
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return {};
}

void SetHeader(HttpHeaders& headers, std::string name, std::string value) {
  // Erasing must come first: the comparison needs `name` before it is moved.
  std::erase_if(headers, [&](const auto& header) { return SameName(header.first, name); });
  headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace engine
