#pragma once

#include "engine/assets/asset_fwd.h"
#include "engine/ui/text.h"
#include "sdk/cloud/backup/archive_util.h"

namespace Z_SDK {

/// Lists the backups, to restore or delete one.
class Pop_ArchivList : public Component {
 public:
  /// Nothing opens without the permission for backups.
  static void Open();

  void Btn_Close();

  void Start() override;
  void Update() override;

  TemplatePtr m_CellObj;  ///< a row
  Ref<Node> m_Content;    ///< holds the rows
  Ref<Node> NoBackups;    ///< shown while there are none
};

/// The row of one backup.
class Pop_ArchivListItem : public Component {
 public:
  void SetData(const ArchiveDataInfo& info);

  void Btn_DelArchiv();
  void Btn_RecoveryArchiv();

  Ref<Text> m_ArchivName, m_FileDate;
  ArchiveDataInfo dataInfo;
};

}  // namespace Z_SDK
