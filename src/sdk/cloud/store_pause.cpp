#include "sdk/cloud/store_pause.h"

#include <utility>

#include "core/store/plugin_queue.h"
#include "core/store/sql_mgr.h"

namespace Z_SDK {

StorePause::StorePause()
    : saveType_(std::exchange(KvDataConfig::Instance().saveType, KvDataSaveType::NotSave)) {
  // Calls wait in the queue: first perhaps those that load the database, then the one that closes it.
  PluginQueue::Instance().Drain();
  hadDatabase_ = SqlMgr::Instance().isInit();
  SqlMgr::Instance().Clear();
  PluginQueue::Instance().Drain();
}

void StorePause::Resume() const {
  KvDataConfig::Instance().saveType = saveType_;
  if (hadDatabase_) KvData::Open();
}

}  // namespace Z_SDK
