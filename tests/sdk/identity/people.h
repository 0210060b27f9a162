#pragma once

#include <string>

struct Person {
  std::string name, idNumber;
};

// Those whom the development server knows. They are made up: there is no district 110000.
inline const Person kAdult{"张小成", "11000019900307001X"};
inline const Person kSlowAdult{"李慢慢", "110000198512240027"};  ///< pending three times
inline const Person kMinor{"王小小", "110000202006010033"};
