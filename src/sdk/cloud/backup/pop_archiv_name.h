#pragma once

#include "core/namespaces.h"
#include "engine/ui/input_field.h"

namespace Z_SDK {

/// Asks for a name and makes a backup.
class Pop_ArchivName : public Component {
 public:
  /// Nothing opens without the permission for backups.
  static void Open();

  void Btn_Save();
  /// Proposes a name that tells the total play time.
  void Btn_QuickName1();
  void Btn_Close();

  Ref<InputField> m_EnterName;
};

}  // namespace Z_SDK
