#pragma once

#include "sdk/referrer/referrer_reader.h"

namespace Z_SDK {

struct FBInstallReferrerAsset {
  std::string FB_Install_Referrer_Decryption_Key;  ///< an AES key in hexadecimal
};

/// Which advert on Meta's services led to this installation; it arrives encrypted. Main thread only.
class MetaInstallReferrer : public ReferrerReader {
 public:
  static constexpr const char* kNativeClass = "com.zelvik.google.installreferrer.MetaInstallReferrer";
  /// The entry of `dicProperty` that says why an answer could not be read.
  static constexpr const char* kErrorKey = "InstallReferrerError";

  /// Asks 1.2 s from now. The answer comes through `NativeCallBack`.
  static void Init();
  static void GetInstallReferrer();
  /// Announces `InstallReferrer` with a `TextMap*` to `dicProperty`. Throws for malformed hexadecimal.
  void Parse(const std::string& referrer);
  /// Gives "cipher" and "nonce", or neither.
  TextMap Parse_utm_content(const std::string& utm_content);
  /// Decrypts those two into `dicProperty`.
  void Parse_InstallRerrer(const TextMap& args);

  /// The entries of all answers so far.
  static TextMap& dicProperty();

  static void i(const std::string& text);
  static void e(const std::string& text);
};

}  // namespace Z_SDK
