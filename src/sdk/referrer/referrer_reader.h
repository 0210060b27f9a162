#pragma once

#include <optional>
#include <string>

#include "core/collections/dictionary.h"

namespace Z_SDK {

/// What the readers of the two install referrers share.
class ReferrerReader {
 public:
  /// Throws a `std::invalid_argument` unless the text is pairs of hexadecimal digits.
  static std::string HexStringToBytes(const std::string& hex);
  /// AES-GCM with the tag at the end of `ciphertext`. Nothing, after a log line, when it does not verify.
  static std::optional<std::string> Decrypt(const std::string& ciphertext, const std::string& nonce,
                                            const std::string& key);

 protected:
  /// The members of a JSON object as texts, but for nameless ones and nulls. Empty for any other text.
  static TextMap Flatten(const std::string& json);
};

}  // namespace Z_SDK
