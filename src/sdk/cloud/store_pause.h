#pragma once

#include "core/store/kv_data.h"

namespace Z_SDK {

/// Keeps the key-value store off its files while a restore replaces them.
class StorePause {
 public:
  /// Stops all writes and closes the database.
  StorePause();
  /// The store goes on as it was configured, on whatever files are there now.
  void Resume() const;

 private:
  KvDataSaveType saveType_;
  bool hadDatabase_;
};

}  // namespace Z_SDK
