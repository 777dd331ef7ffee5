#pragma once
// Owning handles and small helpers over SQLite's C API, so that a connection or statement is
// released on every path and text crosses the boundary with its exact length.
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

struct CloseConnection {
  void operator()(sqlite3* db) const noexcept;
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const noexcept;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// Compiles one statement; empty on failure, with the reason in sqlite3_errmsg(db).
/// `prepareFlags` are SQLITE_PREPARE_* flags (PERSISTENT for statements kept for the connection's life).
Statement Prepare(sqlite3* db, std::string_view sql, unsigned int prepareFlags = 0);

/// Binds text of any length, empty and with embedded NULs included. The text is not copied, so it
/// must outlive the statement's use; ResetOnExit ends that use before the caller's call returns.
int BindText(sqlite3_stmt* statement, int index, std::string_view text);

/// Reads a text column in full, embedded NULs included; NULL reads as "".
std::string ColumnText(sqlite3_stmt* statement, int column);

/// Returns a reused statement to its unstepped state, without bindings, when a call is done with
/// it: the next call starts clean and no binding points into a string that is gone.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit();
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace engine::sqlite
