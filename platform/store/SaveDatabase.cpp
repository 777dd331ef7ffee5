#include "platform/store/SaveDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <span>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Long enough to ride out a brief lock by some other program looking at the file, short enough
// that a second copy of the game is told at once that the save is taken.
constexpr int kBusyWaitMs = 250;

// The exclusive locking mode is set before the file is first read: the connection then keeps the
// file locked from its first access until it closes, which is what refuses a second copy of the
// game, and keeps the journal's index in memory (no -shm file) since no one else may share it.
constexpr const char* kLockForTheRun = "PRAGMA locking_mode=EXCLUSIVE";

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

constexpr const char* kReadAll = "SELECT kind, value, key FROM save_values ORDER BY key";

struct Failure {
  OpenFailure failure;
  int code;
  std::string message;
};

int Primary(int code) { return code & 0xff; }

OpenFailure Classify(int code) {
  switch (Primary(code)) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return OpenFailure::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenFailure::InUse;
    default: return OpenFailure::Unwritable;
  }
}

Failure LastFailure(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db);
  return {Classify(code), code, sqlite3_errmsg(db)};
}

OpenAttempt Refused(const Failure& failure, int systemErrno) {
  return {std::nullopt, failure.failure, KindOfFailure(failure.code, systemErrno), failure.message};
}

// Runs a one-row pragma and hands back its answer.
std::optional<Failure> AskPragma(sqlite3* db, std::string_view pragma, std::string& answer) {
  const sqlite::Statement statement = sqlite::Prepare(db, pragma);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return LastFailure(db);
  answer = sqlite::ColumnText(statement.get(), 0);
  return std::nullopt;
}

std::optional<Failure> Run(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return LastFailure(db);
  return std::nullopt;
}

// The full integrity check rather than quick_check: a save file is a few pages, so the extra
// thoroughness costs nothing noticeable at start-up.
std::optional<Failure> CheckIntegrity(sqlite3* db) {
  std::string verdict;
  if (auto failure = AskPragma(db, "PRAGMA integrity_check", verdict)) return failure;
  // The verdict lists every damaged page, one per line; the first tells enough for the log.
  if (verdict != "ok") {
    return Failure{OpenFailure::Damaged, SQLITE_CORRUPT, "integrity check: " + verdict.substr(0, verdict.find('\n'))};
  }
  return std::nullopt;
}

std::optional<Failure> CheckWritable(sqlite3* db) {
  // SQLite quietly opens a file it may not write read-only; every write would then fail.
  if (sqlite3_db_readonly(db, "main") == 1) {
    return Failure{OpenFailure::Unwritable, SQLITE_READONLY, "the file is read-only"};
  }
  return std::nullopt;
}

std::optional<Failure> EnterWalMode(sqlite3* db) {
  std::string mode;
  if (auto failure = AskPragma(db, "PRAGMA journal_mode=WAL", mode)) return failure;
  // Some file systems cannot take the WAL journal; the store still works there, only slower.
  if (mode != "wal") log::Warn("save store: the save file stays in journal mode '", mode, "', writes will be slower");
  return std::nullopt;
}

// In the exclusive locking mode a write transaction takes the file's exclusive lock and keeps it
// after it ends. Taking it now, rather than at the first write of the game, is what makes a second
// copy wait for it and give up while it is still starting.
std::optional<Failure> TakeTheLock(sqlite3* db) { return Run(db, "BEGIN EXCLUSIVE; COMMIT"); }

using WantedStatement = std::pair<sqlite::Statement*, std::string_view>;

std::optional<Failure> Prepare(sqlite3* db, std::span<const WantedStatement> wanted) {
  for (const auto& [slot, sql] : wanted) {
    *slot = sqlite::Prepare(db, sql, SQLITE_PREPARE_PERSISTENT);
    if (!*slot) {
      Failure failure = LastFailure(db);
      // A sound database whose save_values table has some other layout is not a save.
      if (Primary(failure.code) == SQLITE_ERROR) failure.failure = OpenFailure::Damaged;
      return failure;
    }
  }
  return std::nullopt;
}

std::optional<Failure> PrepareStatements(sqlite3* db, SaveStatements& s) {
  const WantedStatement wanted[] = {
      {&s.write,
       "INSERT INTO save_values(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&s.readAll, kReadAll},
      {&s.remove, "DELETE FROM save_values WHERE key = ?1"},
      {&s.removeAll, "DELETE FROM save_values"},
      {&s.beginBatch, "SAVEPOINT save_batch"},
      {&s.commitBatch, "RELEASE save_batch"},
      {&s.rollBackBatch, "ROLLBACK TO save_batch"},
  };
  return Prepare(db, wanted);
}

// Each step in turn, until one fails.
std::optional<Failure> Ready(sqlite3* db, SaveStatements& statements) {
  // A file that opened read-only is left before anything touches it or its journal.
  if (auto failure = CheckWritable(db)) return failure;
  if (auto failure = Run(db, kLockForTheRun)) return failure;
  // The check runs before anything else so that nothing is written into a damaged file.
  if (auto failure = CheckIntegrity(db)) return failure;
  if (auto failure = EnterWalMode(db)) return failure;
  if (auto failure = TakeTheLock(db)) return failure;
  if (auto failure = Run(db, kSettingsAndSchema)) return failure;
  return PrepareStatements(db, statements);
}

sqlite::Connection OpenHandle(const char* name, int flags, int& opened) {
  sqlite3* handle = nullptr;
  opened = sqlite3_open_v2(name, &handle, flags, nullptr);
  return sqlite::Connection(handle);  // SQLite hands back a handle even when opening fails
}

// A file: URI for `file` that tells SQLite the file cannot change while it is read, so it needs
// neither a lock nor a journal index it could not create next to a read-only file.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

std::optional<SaveConnection> ReadOnlyConnection(const std::string& name, int flags) {
  int opened = SQLITE_OK;
  sqlite::Connection db = OpenHandle(name.c_str(), flags, opened);
  if (opened != SQLITE_OK) return std::nullopt;
  SaveStatements statements;
  const WantedStatement wanted[] = {{&statements.readAll, kReadAll}};
  if (CheckIntegrity(db.get()) || Prepare(db.get(), wanted)) return std::nullopt;
  return SaveConnection{std::move(db), std::move(statements)};
}

}  // namespace

SaveProblemKind KindOfFailure(int sqliteCode, int systemErrno) {
  const bool full = Primary(sqliteCode) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT;
  return full ? SaveProblemKind::DiskFull : SaveProblemKind::CannotWrite;
}

OpenAttempt OpenSaveConnection(const std::filesystem::path& file) {
  int opened = SQLITE_OK;
  sqlite::Connection db = OpenHandle(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, opened);
  if (opened != SQLITE_OK) {
    const Failure failure = db ? LastFailure(db.get()) : Failure{Classify(opened), opened, sqlite3_errstr(opened)};
    return Refused(failure, db ? sqlite3_system_errno(db.get()) : 0);
  }
  sqlite3_busy_timeout(db.get(), kBusyWaitMs);
  // Until the file has passed its check, closing must not fold a journal found beside it into the
  // file, nor then delete that journal: both belong to the player's old save and are kept aside.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  SaveStatements statements;
  if (auto failure = Ready(db.get(), statements)) return Refused(*failure, sqlite3_system_errno(db.get()));
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {SaveConnection{std::move(db), std::move(statements)}, OpenFailure::None, {}, {}};
}

std::optional<SaveConnection> OpenSaveForReading(const std::filesystem::path& file) {
  // Opened as immutable, SQLite reads the file alone and creates nothing beside it. A journal left
  // by a crash may hold the last progress, which only a plain read-only open sees (SQLite then
  // adds its scratch index, "-shm", when the folder lets it).
  std::filesystem::path journal = file;
  journal += "-wal";
  std::error_code noJournal;
  if (std::filesystem::file_size(journal, noJournal) > 0 && !noJournal) {
    if (auto connection = ReadOnlyConnection(file.string(), SQLITE_OPEN_READONLY)) return connection;
  }
  return ReadOnlyConnection(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

}  // namespace engine
