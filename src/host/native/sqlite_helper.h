#pragma once

namespace host {

/// Supplies the class "com.zelvik.sqliteplugin.SQLiteHelper". Its queries answer during the call.
/// "execSQL", "query" and "exists" take the values of the statement's "?1", "?2"... after their own
/// arguments, so that no key or value becomes statement text.
void RegisterSqliteHelper();

}  // namespace host
