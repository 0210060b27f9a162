#include "core/tools/random_tools.h"

#include <random>

namespace Z_SDK::Tools {

std::string RandomString(int size, bool lowerCase) {
  std::random_device entropy;
  std::uniform_int_distribution<int> letter(lowerCase ? 'a' : 'A', lowerCase ? 'z' : 'Z');
  std::string text;
  for (int i = 0; i < size; ++i) text += static_cast<char>(letter(entropy));
  return text;
}

}  // namespace Z_SDK::Tools
