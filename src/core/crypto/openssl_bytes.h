#pragma once

#include <string>
#include <string_view>

// We keep bytes in strings; OpenSSL wants them unsigned and counts them in ints.
namespace Zelvik::openssl {

inline const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
inline unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
inline int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

}  // namespace Zelvik::openssl
