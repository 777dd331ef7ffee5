/*
 * Keeps the game's saved values in memory and mirrors each change to SQLite. Opening loads the
 * rows into values_, and reads are answered from there without touching the file. A write changes
 * memory first and the file second, so the game goes on with its values when the file cannot be
 * written. The first failure ends saving for the rest of the run and is reported through
 * StopSaving. Batches pair an undo list in memory with a savepoint in the file, and both sides
 * must be opened and closed together.
 */
#include "platform/store/SaveStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/SaveFileAside.h"

namespace engine {
namespace {

// These match ?1, ?2 and ?3 in the write statement; the remove statement also takes its key as ?1.
constexpr int kKeyParameter = 1;
constexpr int kKindParameter = 2;
constexpr int kValueParameter = 3;

int BindValue(sqlite3_stmt* write, int value) { return sqlite3_bind_int(write, kValueParameter, value); }
int BindValue(sqlite3_stmt* write, float value) { return sqlite3_bind_double(write, kValueParameter, value); }
int BindValue(sqlite3_stmt* write, std::string_view value) { return sqlite::BindText(write, kValueParameter, value); }

// The alternative is named outright so the stored type follows the setter used, and text is copied
// into a string the store owns.
SaveValue Stored(int value) { return SaveValue(std::in_place_type<int>, value); }
SaveValue Stored(float value) { return SaveValue(std::in_place_type<float>, value); }
SaveValue Stored(std::string_view value) { return SaveValue(std::in_place_type<std::string>, value); }

float ColumnFloat(sqlite3_stmt* row) {
  // SQLite cannot hold a NaN as a REAL and stores NULL instead; reading it back as NaN keeps
  // what was written.
  if (sqlite3_column_type(row, kValueColumn) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(row, kValueColumn));
}

// A kind this game does not know (written by a newer version) reads as a missing key.
std::optional<SaveValue> DecodeValue(sqlite3_stmt* row) {
  // The number comes from the file and may match no enumerator, so the switch has no default and
  // falls through to the empty result.
  switch (static_cast<ValueKind>(sqlite3_column_int(row, kKindColumn))) {
    case ValueKind::Int: return SaveValue(std::in_place_type<int>, sqlite3_column_int(row, kValueColumn));
    case ValueKind::Float: return SaveValue(std::in_place_type<float>, ColumnFloat(row));
    case ValueKind::String: return SaveValue(sqlite::ColumnText(row, kValueColumn));
  }
  return std::nullopt;
}

// A missing key and a key of another type both give the zero value: GetInt on a key written by
// SetFloat returns 0 and converts nothing.
template <class Wanted>
Wanted ValueOr(std::optional<SaveValue> value) {
  if (value) {
    if (Wanted* held = std::get_if<Wanted>(&*value)) return std::move(*held);
  }
  return Wanted{};
}

// An error while looking counts as "not a folder"; such a path goes on to the open call, which
// reports its own failure.
bool IsFolder(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::is_directory(file, ignored);
}

OpenAttempt CannotUse(std::string problem) {
  return {std::nullopt, OpenFailure::Unwritable, SaveProblemKind::CannotWrite, std::move(problem)};
}

// The damaged file goes aside, never deleted, and a fresh save starts in its place.
OpenAttempt StartAfresh(const std::filesystem::path& file, const std::string& problem) {
  std::string error;
  const std::optional<std::filesystem::path> aside = MoveAside(file, std::chrono::system_clock::now(), error);
  // With the old file still in place, opening again would meet the same damage, so both reasons
  // are joined and the run goes unsaved.
  if (!aside) return CannotUse(problem + ", and " + error);
  log::Warn("save store: the save file ", file, " could not be used (", problem, "); kept it as ", *aside,
            " and started a fresh save");
  OpenAttempt fresh = OpenSaveConnection(file);
  // A file just made cannot be damaged already; whatever stops it is not the player's save.
  if (fresh.failure == OpenFailure::Damaged) fresh.failure = OpenFailure::Unwritable;
  return fresh;
}

}  // namespace

std::unique_ptr<SaveStore> SaveStore::Open(const std::filesystem::path& file) {
  // A folder is never moved aside: it may hold anything of the player's.
  if (IsFolder(file)) {
    return Unsaved(file, {SaveProblemKind::CannotWrite, file.string() + " is a folder, not a save file"});
  }
  std::error_code folderError;
  // A bare name such as "save.db" has no parent path, and there is no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
  // A folder that cannot be made shows up just below, as the file failing to open.

  OpenAttempt attempt = OpenSaveConnection(file);
  if (attempt.failure == OpenFailure::Damaged) attempt = StartAfresh(file, attempt.problem);
  // A locked file throws instead of falling back to an unsaved run. The reopening in StartAfresh
  // ends in this same switch, so a lock met there throws too.
  switch (attempt.failure) {
    case OpenFailure::None: return std::unique_ptr<SaveStore>(new SaveStore(file, std::move(attempt.connection)));
    case OpenFailure::InUse:
      throw StoreError("the save file " + file.string() + " is in use by another copy of the game (" + attempt.problem +
                       "); only one copy at a time can keep its progress");
    case OpenFailure::Damaged:
    case OpenFailure::Unwritable: break;
  }
  return Unsaved(file, {attempt.kind, "cannot write " + file.string() + ": " + attempt.problem});
}

// Builds the store without a connection, then fills it from a short-lived read-only one that
// closes on return. The problem must be complete before StopSaving, which logs it and keeps it for
// a listener that registers later.
std::unique_ptr<SaveStore> SaveStore::Unsaved(const std::filesystem::path& file, SaveProblem problem) {
  std::unique_ptr<SaveStore> store(new SaveStore(file, std::nullopt));
  std::optional<SaveConnection> reader = IsFolder(file) ? std::nullopt : OpenSaveForReading(file);
  if (reader) store->LoadValues(*reader);
  problem.savedProgressRead = reader.has_value();
  problem.reason += reader ? "; the progress saved so far is read, nothing new is saved"
                           : "; nothing is read from it or saved to it";
  store->StopSaving(std::move(problem));
  return store;
}

SaveStore::SaveStore(std::filesystem::path file, std::optional<SaveConnection> connection)
    : path_(std::move(file)), connection_(std::move(connection)) {
  if (connection_) LoadValues(*connection_);
}

void SaveStore::LoadValues(SaveConnection& from) {
  sqlite3_stmt* readAll = from.statements.readAll.get();
  const sqlite::ResetOnExit reset(readAll);
  int stepped = SQLITE_ROW;
  // Rows that do not decode are left out of values_ but stay untouched in the file, so a game that
  // knows their kind can still read them.
  while ((stepped = sqlite3_step(readAll)) == SQLITE_ROW)
    if (std::optional<SaveValue> value = DecodeValue(readAll))
      values_.emplace(sqlite::ColumnText(readAll, kKeyColumn), std::move(*value));
  if (stepped != SQLITE_DONE) log::Error("save store: reading the save file failed: ", sqlite3_errmsg(from.db.get()));
}

// Folds the journal in while the connection is still open, since members are destroyed after this
// body. A SaveBatch refers to the store and must end before it.
SaveStore::~SaveStore() { Checkpoint(); }

int SaveStore::GetInt(std::string_view key) const { return ValueOr<int>(Read(key)); }
float SaveStore::GetFloat(std::string_view key) const { return ValueOr<float>(Read(key)); }
std::string SaveStore::GetString(std::string_view key) const { return ValueOr<std::string>(Read(key)); }
bool SaveStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

// Passing no value deletes the key. Inside a batch the old value is copied to undo_ before the
// change; an empty old value means the key was absent, so undoing erases it.
void SaveStore::Remember(std::string_view key, std::optional<SaveValue> value) {
  auto it = values_.find(key);
  if (!batchStarts_.empty()) {
    undo_.emplace_back(std::string(key), it == values_.end() ? std::nullopt : std::optional<SaveValue>(it->second));
  }
  if (!value) {
    if (it != values_.end()) values_.erase(it);
  } else if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(*value));
  } else {
    it->second = std::move(*value);
  }
}

template <class Value>
void SaveStore::Write(std::string_view key, ValueKind kind, Value value) {
  // Memory is updated before the saving check, so later reads see the new value even when nothing
  // reaches the file.
  Remember(key, Stored(value));
  if (!saving()) return;
  sqlite3_stmt* write = connection_->statements.write.get();
  const sqlite::ResetOnExit reset(write);
  // The first bind that fails stops the chain, and Commit then reports it without running a
  // half-bound statement.
  int bound = sqlite::BindText(write, kKeyParameter, key);
  if (bound == SQLITE_OK) bound = sqlite3_bind_int(write, kKindParameter, static_cast<int>(kind));
  if (bound == SQLITE_OK) bound = BindValue(write, value);
  Commit(write, bound, {"saving", key});
}

void SaveStore::SetInt(std::string_view key, int value) { Write(key, ValueKind::Int, value); }
void SaveStore::SetFloat(std::string_view key, float value) { Write(key, ValueKind::Float, value); }
void SaveStore::SetString(std::string_view key, std::string_view value) { Write(key, ValueKind::String, value); }

int SaveStore::AddInt(std::string_view key, int delta) {
  // The sum is taken in long long because int overflow is undefined: 2147483647 plus 5 is clamped
  // back to 2147483647. A missing key counts as 0.
  const long long sum = static_cast<long long>(GetInt(key)) + delta;
  const int total = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  SetInt(key, total);
  return total;
}

void SaveStore::DeleteKey(std::string_view key) {
  Remember(key, std::nullopt);
  if (!saving()) return;
  sqlite3_stmt* remove = connection_->statements.remove.get();
  const sqlite::ResetOnExit reset(remove);
  Commit(remove, sqlite::BindText(remove, kKeyParameter, key), {"deleting", key});
}

void SaveStore::DeleteAll() {
  // Every value is noted for undo here because clearing the map bypasses Remember.
  if (!batchStarts_.empty())
    for (const auto& [key, value] : values_) undo_.emplace_back(key, value);
  values_.clear();
  if (!saving()) return;
  sqlite3_stmt* removeAll = connection_->statements.removeAll.get();
  const sqlite::ResetOnExit reset(removeAll);
  Commit(removeAll, SQLITE_OK, {"deleting every key"});
}

std::vector<StoredValue> SaveStore::All() const {
  std::vector<StoredValue> all;
  all.reserve(values_.size());
  for (const auto& [key, value] : values_) all.push_back({key, KindOf(value), DumpText(value)});
  return all;
}

std::optional<StoredValue> SaveStore::Get(std::string_view key) const {
  std::optional<SaveValue> value = Read(key);
  if (!value) return std::nullopt;
  return StoredValue{std::string(key), KindOf(*value), DumpText(*value)};
}

// Open may hit a problem before the caller has a store to listen on, so a problem already recorded
// is passed on at once.
void SaveStore::OnProblem(std::function<void(const SaveProblem&)> listener) {
  problemListener_ = std::move(listener);
  if (problem_ && problemListener_) problemListener_(*problem_);
}

void SaveStore::Checkpoint() {
  // SQLite refuses a checkpoint while its own connection has a write transaction open, as it has
  // during a batch.
  if (!saving() || !batchStarts_.empty()) return;
  // TRUNCATE also shrinks the journal file back to nothing once its content is in the save file.
  sqlite3* db = connection_->db.get();
  if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
    // Nothing is lost: what stays in the journal is folded in at the next checkpoint.
    log::Warn("save store: checkpoint of ", path_, " did not finish: ", sqlite3_errmsg(db));
  }
}

const std::filesystem::path& SaveStore::Path() const { return path_; }

std::optional<SaveValue> SaveStore::Read(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// Callers check saving() first, since this uses connection_ directly. Outside a batch the step
// commits by itself; inside one the change waits for the outermost savepoint to be released.
void SaveStore::Commit(sqlite3_stmt* statement, int bound, const FileChange& change) {
  if (bound == SQLITE_OK && sqlite3_step(statement) == SQLITE_DONE) return;
  sqlite3* db = connection_->db.get();
  // The codes and message are read before the reset below, as a later call on the connection may
  // replace them.
  const SaveProblemKind kind = KindOfFailure(sqlite3_extended_errcode(db), sqlite3_system_errno(db));
  std::string reason(change.action);
  if (change.key) reason.append(" '").append(*change.key).append("'");
  reason.append(" failed: ").append(sqlite3_errmsg(db));
  sqlite3_reset(statement);  // nothing may stay pending when the transaction is rolled back
  StopSaving({kind, std::move(reason)});
}

void SaveStore::StopSaving(SaveProblem problem) {
  // Nothing more reaches the file. A batch half written is dropped when the connection closes;
  // what was committed before is sound, and closing folds it in as it would have anyway.
  if (problem_) return;
  log::Error("save store: progress is not being saved: ", problem.reason);
  // Recorded before the listener runs, so a second failure raised from inside it returns at the
  // check above instead of reporting again.
  problem_ = std::move(problem);
  if (problemListener_) problemListener_(*problem_);
}

void SaveStore::BeginBatch() {
  // Remembers where this batch's undo entries start. If the outer batch made two writes, an inner
  // one starts at 2, and undoing it leaves entries 0 and 1 alone. This happens even without a
  // file, so batches still work in memory.
  batchStarts_.push_back(undo_.size());
  if (!saving()) return;
  sqlite3_stmt* begin = connection_->statements.beginBatch.get();
  const sqlite::ResetOnExit reset(begin);
  Commit(begin, SQLITE_OK, {"starting a batch of writes"});
}

// Needs an open batch, as batchStarts_ must not be empty. Batches close innermost first.
void SaveStore::EndBatch(bool keep) {
  const std::size_t start = batchStarts_.back();
  batchStarts_.pop_back();
  if (!keep) {
    // Newest first, so the oldest value wins: a key going from 1 to 2 to 3 has entries 1 and 2,
    // and ends at 1 again.
    for (std::size_t i = undo_.size(); i > start; --i) {
      auto& [key, old] = undo_[i - 1];
      if (old) values_.insert_or_assign(std::move(key), std::move(*old));
      else values_.erase(key);
    }
    undo_.resize(start);
    if (saving()) {
      sqlite3_stmt* rollBack = connection_->statements.rollBackBatch.get();
      const sqlite::ResetOnExit reset(rollBack);
      Commit(rollBack, SQLITE_OK, {"undoing a batch of writes"});
    }
  }
  // A kept inner batch leaves its entries in place, because the batch around it may still be
  // undone.
  if (batchStarts_.empty()) undo_.clear();
  // Checked again because the rollback may just have failed. ROLLBACK TO leaves the savepoint
  // open, so an undone batch needs this release as well.
  if (!saving()) return;
  sqlite3_stmt* release = connection_->statements.commitBatch.get();
  const sqlite::ResetOnExit reset(release);
  Commit(release, SQLITE_OK, {"committing a batch of writes"});
}

SaveBatch::SaveBatch(SaveStore& store) : store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_.BeginBatch();
}

// More exceptions in flight than at the start means this scope is being left by a throw, and the
// batch is undone. Comparing counts lets a batch made during unwinding work: 1 at both ends keeps
// it, 2 against 1 undoes it. An early return keeps the writes.
SaveBatch::~SaveBatch() { store_.EndBatch(std::uncaught_exceptions() <= exceptionsAtStart_); }

std::filesystem::path DefaultSaveFile() { return XdgDir("XDG_DATA_HOME", ".local/share") / "save.db"; }

}  // namespace engine
