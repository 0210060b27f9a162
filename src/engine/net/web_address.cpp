#include "engine/net/web_address.h"

#include <strings.h>

#include <algorithm>
#include <string_view>

namespace engine {

bool IsWebAddress(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  // Compared as unsigned, bytes from 0x80 up pass.
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace engine
