#pragma once

namespace host {

/// Supplies the class "com.zelvik.sqliteplugin.SQLiteHelper". Its queries answer during the call.
void RegisterSqliteHelper();

}  // namespace host
