#pragma once

namespace host {

/// Supplies the class "com.zelvik.archive.UserFile", which keeps the backups in the data folder's "backups".
void RegisterBackupStore();

}  // namespace host
