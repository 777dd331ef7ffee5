#include "platform/store/SqliteHandles.h"

#include <sqlite3.h>

namespace engine::sqlite {

// close_v2 rather than close: should a statement still be alive, the connection is released once
// that statement goes instead of leaking.
void CloseConnection::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }

void FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }

Statement Prepare(sqlite3* db, std::string_view sql, unsigned int prepareFlags) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), prepareFlags, &statement, nullptr);
  return Statement(statement);
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may carry no pointer at all, and SQLite binds a null pointer as NULL, not "".
  const char* bytes = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The length must be asked for after the text, once SQLite has settled on the UTF-8 form.
  const int length = sqlite3_column_bytes(statement, column);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

ResetOnExit::~ResetOnExit() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

}  // namespace engine::sqlite
