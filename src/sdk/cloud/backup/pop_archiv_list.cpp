#include "sdk/cloud/backup/pop_archiv_list.h"

#include "engine/assets/template.h"
#include "engine/reflect/declare.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK {

COMPONENT(Pop_ArchivList, Component) {
  FIELDS(m_CellObj, m_Content, NoBackups);
  HANDLERS(Btn_Close);
}

COMPONENT(Pop_ArchivListItem, Component) {
  FIELDS(m_ArchivName, m_FileDate);
  HANDLERS(Btn_DelArchiv, Btn_RecoveryArchiv);
}

void Pop_ArchivList::Open() {
  if (ArchiveUtil::CheckPermissions()) Authentication_Flow::OpenPopUp<Pop_ArchivList>();
}

void Pop_ArchivList::Btn_Close() { Authentication_Flow::RemoveChild(&node()); }

void Pop_ArchivList::Start() {
  for (const ArchiveDataInfo& backup :
       ArchiveUtil::GetArchivList().value_or(std::vector<ArchiveDataInfo>())) {
    if (backup.FileName.empty()) continue;
    m_CellObj->Instantiate(m_Content).GetComponent<Pop_ArchivListItem>()->SetData(backup);
  }
}

void Pop_ArchivList::Update() { NoBackups->SetActive(m_Content->children().empty()); }

void Pop_ArchivListItem::SetData(const ArchiveDataInfo& info) {
  dataInfo = info;
  m_ArchivName->text = info.FileName;
  m_FileDate->text = info.CreationTime;
}

void Pop_ArchivListItem::Btn_DelArchiv() {
  ArchiveUtil::DelArchiv(dataInfo.FullName);
  node().Destroy();
}

void Pop_ArchivListItem::Btn_RecoveryArchiv() {
  ArchiveUtil::RecoverArchiv(dataInfo.FullName);
  Authentication_Flow::RemoveChild(Authentication_Flow::GetChildByName("Pop_ArchivList"));
}

}  // namespace Z_SDK
