#pragma once
// Opening the save file: the health check, the connection settings and the one table it holds.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/SqliteHandles.h"

namespace engine {

/// Column positions of what `read` and `readAll` return; both start with the same two columns so
/// one decoder serves both.
inline constexpr int kKindColumn = 0;
inline constexpr int kValueColumn = 1;
inline constexpr int kKeyColumn = 2;

/// The statements the store reuses for every call, compiled once per connection.
struct SaveStatements {
  sqlite::Statement write;      ///< ?1 key, ?2 kind, ?3 value; inserts or replaces
  sqlite::Statement read;       ///< ?1 key -> kind, value
  sqlite::Statement readAll;    ///< -> kind, value, key, ordered by key
  sqlite::Statement remove;     ///< ?1 key
  sqlite::Statement removeAll;
};

/// The connection comes first so that the statements, destroyed in reverse order, go before it.
struct SaveConnection {
  sqlite::Connection db;
  SaveStatements statements;
};

struct OpenAttempt {
  std::optional<SaveConnection> connection;  ///< set when the file is healthy and ready
  /// Another process holds the file locked. The file itself may be fine, so it must not be treated
  /// as damaged.
  bool busy = false;
  std::string problem;  ///< why the file cannot be used: SQLite's message or the integrity check's finding
};

/// Opens (creating it when missing) and checks the save file, applies the connection settings
/// (WAL journal, synchronous=NORMAL, no automatic checkpoints), makes sure the table exists and
/// compiles the statements. Writes nothing to a file that fails the check.
OpenAttempt OpenSaveConnection(const std::filesystem::path& file);

}  // namespace engine
