#include "sdk/cloud/backup/pop_archiv_name.h"

#include "core/text/conversions.h"
#include "core/tools/device_tools.h"
#include "engine/reflect/declare.h"
#include "sdk/cloud/backup/archive_util.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK {

COMPONENT(Pop_ArchivName, Component) {
  FIELDS(m_EnterName);
  HANDLERS(Btn_Save, Btn_QuickName1, Btn_Close);
}

void Pop_ArchivName::Open() {
  if (ArchiveUtil::CheckPermissions()) Authentication_Flow::OpenPopUp<Pop_ArchivName>();
}

void Pop_ArchivName::Btn_Save() {
  ArchiveUtil::BakArchiv(m_EnterName->text());
  Btn_Close();
}

void Pop_ArchivName::Btn_QuickName1() {
  m_EnterName->SetText("总游戏时长_" + SceneExtensions::_ToDayHourMin(Tools::GameTotalTime()));
}

void Pop_ArchivName::Btn_Close() { Authentication_Flow::RemoveChild(&node()); }

}  // namespace Z_SDK
