#pragma once
// Opening the save file: the health check, the run-long lock, the connection settings and the
// one table it holds; and what is wrong when it cannot be opened.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/SaveProblem.h"
#include "platform/store/SqliteHandles.h"

namespace engine {

/// Column positions of what `readAll` returns.
inline constexpr int kKindColumn = 0;
inline constexpr int kValueColumn = 1;
inline constexpr int kKeyColumn = 2;

/// The statements the store reuses for every call, compiled once per connection. A connection
/// opened only for reading has `readAll` alone.
struct SaveStatements {
  sqlite::Statement write;      ///< ?1 key, ?2 kind, ?3 value; inserts or replaces
  sqlite::Statement readAll;    ///< -> kind, value, key, ordered by key
  sqlite::Statement remove;     ///< ?1 key
  sqlite::Statement removeAll;
  sqlite::Statement beginBatch;     ///< opens a (nested) savepoint
  sqlite::Statement commitBatch;    ///< releases the innermost savepoint; the outermost commits
  sqlite::Statement rollBackBatch;  ///< undoes the innermost savepoint's writes (it stays open)
};

/// The connection comes first so that the statements, destroyed in reverse order, go before it.
struct SaveConnection {
  sqlite::Connection db;
  SaveStatements statements;
};

/// Why a save file could not be opened for the game.
enum class OpenFailure {
  None,
  Damaged,     ///< not a database, fails its integrity check, or a database that is not a save
  InUse,       ///< another process holds the file locked: most likely another copy of the game
  Unwritable,  ///< anything else: no permission, read-only, a full disk, an I/O error, a folder in its place
};

struct OpenAttempt {
  std::optional<SaveConnection> connection;  ///< set when the file is healthy and ready
  OpenFailure failure = OpenFailure::None;
  SaveProblemKind kind = SaveProblemKind::CannotWrite;  ///< for Unwritable: what to tell the player
  std::string problem;  ///< why the file cannot be used: SQLite's message or the integrity check's finding
};

/// Opens (creating it when missing) and checks the save file, takes its lock for as long as the
/// connection lives (another connection, in this process or another, then finds it in use),
/// applies the settings (WAL journal kept in memory, synchronous=NORMAL, no automatic
/// checkpoints), makes sure the table exists and compiles the statements. Writes nothing to a
/// file that fails the check.
OpenAttempt OpenSaveConnection(const std::filesystem::path& file);

/// What to tell the player about a failed SQLite call: its result code and the system errno behind it.
SaveProblemKind KindOfFailure(int sqliteCode, int systemErrno);

/// Opens a save file that cannot be written, only to read its values, leaving it and its
/// journal exactly as they are. Empty when it cannot be read or fails its check.
std::optional<SaveConnection> OpenSaveForReading(const std::filesystem::path& file);

}  // namespace engine
