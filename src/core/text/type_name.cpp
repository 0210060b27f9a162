/*
 * Demangles a type's name, or keeps the raw one on failure, and cuts off its namespaces.
 */
#include "core/text/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Zelvik {

std::string ShortTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' leaves template arguments alone: "a::B<c::D>" gives
  // "B<c::D>".
  const std::size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Zelvik
