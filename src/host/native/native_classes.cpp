/*
 * Registers the app utilities, the backup store and the SQLite helper in one call.
 */
#include "host/native/native_classes.h"

#include "host/native/app_utils.h"
#include "host/native/backup_store.h"
#include "host/native/sqlite_helper.h"

namespace host {

void RegisterNativeClasses() {
  RegisterAppUtils();
  RegisterBackupStore();
  RegisterSqliteHelper();
}

}  // namespace host
