#include "platform/store/SaveDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Long enough to ride out another connection's brief lock (a checkpoint, a `save dump` starting
// up), short enough that a write made during play never stalls a frame for noticeably long.
constexpr int kBusyWaitMs = 250;

// Autocheckpoints are off because folding the journal into the file costs milliseconds and would
// land on whichever write crossed the threshold, in the middle of a frame; the engine calls
// Checkpoint() at scene loads instead. synchronous=NORMAL in WAL mode keeps every committed write
// through a crash of the game; only a power cut may take back the last few.
constexpr const char* kSettingsAndSchema =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=0;"
    "CREATE TABLE IF NOT EXISTS save_values("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  value"
    ") WITHOUT ROWID;";

struct Failure {
  int code;
  std::string message;
};

Failure LastFailure(sqlite3* db) { return {sqlite3_errcode(db), sqlite3_errmsg(db)}; }

bool IsBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

OpenAttempt Refused(const Failure& failure) { return {std::nullopt, IsBusy(failure.code), failure.message}; }

// Runs a one-row pragma and hands back its answer.
std::optional<Failure> AskPragma(sqlite3* db, std::string_view pragma, std::string& answer) {
  const sqlite::Statement statement = sqlite::Prepare(db, pragma);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return LastFailure(db);
  answer = sqlite::ColumnText(statement.get(), 0);
  return std::nullopt;
}

// The full integrity check rather than quick_check: a save file is a few pages, so the extra
// thoroughness costs nothing noticeable at start-up.
std::optional<Failure> CheckIntegrity(sqlite3* db) {
  std::string verdict;
  if (auto failure = AskPragma(db, "PRAGMA integrity_check", verdict)) return failure;
  // The verdict lists every damaged page, one per line; the first tells enough for the log.
  if (verdict != "ok") return Failure{SQLITE_CORRUPT, "integrity check: " + verdict.substr(0, verdict.find('\n'))};
  return std::nullopt;
}

std::optional<Failure> EnterWalMode(sqlite3* db) {
  std::string mode;
  if (auto failure = AskPragma(db, "PRAGMA journal_mode=WAL", mode)) return failure;
  // Some file systems cannot share the WAL index; the store still works there, only slower.
  if (mode != "wal") log::Warn("save store: the save file stays in journal mode '", mode, "', writes will be slower");
  return std::nullopt;
}

std::optional<Failure> PrepareStatements(sqlite3* db, SaveStatements& statements) {
  const std::pair<sqlite::Statement*, std::string_view> wanted[] = {
      {&statements.write,
       "INSERT INTO save_values(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&statements.read, "SELECT kind, value FROM save_values WHERE key = ?1"},
      {&statements.readAll, "SELECT kind, value, key FROM save_values ORDER BY key"},
      {&statements.remove, "DELETE FROM save_values WHERE key = ?1"},
      {&statements.removeAll, "DELETE FROM save_values"},
  };
  for (const auto& [slot, sql] : wanted) {
    *slot = sqlite::Prepare(db, sql, SQLITE_PREPARE_PERSISTENT);
    if (!*slot) return LastFailure(db);
  }
  return std::nullopt;
}

}  // namespace

OpenAttempt OpenSaveConnection(const std::filesystem::path& file) {
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite::Connection db(handle);  // SQLite hands back a handle even when opening fails
  if (opened != SQLITE_OK) return Refused(db ? LastFailure(db.get()) : Failure{opened, sqlite3_errstr(opened)});
  sqlite3_busy_timeout(db.get(), kBusyWaitMs);
  // Until the file has passed its check, closing must not fold a journal found beside it into the
  // file, nor then delete that journal: both belong to the player's old save and are kept aside.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // The check runs before anything else so that nothing is written into a damaged file.
  if (auto failure = CheckIntegrity(db.get())) return Refused(*failure);
  if (auto failure = EnterWalMode(db.get())) return Refused(*failure);
  if (sqlite3_exec(db.get(), kSettingsAndSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Refused(LastFailure(db.get()));
  }
  // A sound database whose save_values table has some other layout is not a save and fails here.
  SaveStatements statements;
  if (auto failure = PrepareStatements(db.get(), statements)) return Refused(*failure);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {SaveConnection{std::move(db), std::move(statements)}, false, {}};
}

}  // namespace engine
