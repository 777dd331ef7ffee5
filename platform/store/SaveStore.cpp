#include "platform/store/SaveStore.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/SaveFileAside.h"

namespace engine {
namespace {

constexpr int kKeyParameter = 1;
constexpr int kKindParameter = 2;
constexpr int kValueParameter = 3;

int BindValue(sqlite3_stmt* write, int value) { return sqlite3_bind_int(write, kValueParameter, value); }
int BindValue(sqlite3_stmt* write, float value) { return sqlite3_bind_double(write, kValueParameter, value); }
int BindValue(sqlite3_stmt* write, std::string_view value) { return sqlite::BindText(write, kValueParameter, value); }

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
  switch (static_cast<ValueKind>(sqlite3_column_int(row, kKindColumn))) {
    case ValueKind::Int: return SaveValue(std::in_place_type<int>, sqlite3_column_int(row, kValueColumn));
    case ValueKind::Float: return SaveValue(std::in_place_type<float>, ColumnFloat(row));
    case ValueKind::String: return SaveValue(sqlite::ColumnText(row, kValueColumn));
  }
  return std::nullopt;
}

template <class Wanted>
Wanted ValueOr(std::optional<SaveValue> value) {
  if (value) {
    if (Wanted* held = std::get_if<Wanted>(&*value)) return std::move(*held);
  }
  return Wanted{};
}

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

}  // namespace

std::unique_ptr<SaveStore> SaveStore::Open(const std::filesystem::path& file) {
  std::error_code folderError;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
  // A folder that cannot be made shows up just below, as the file failing to open.

  OpenAttempt attempt = OpenSaveConnection(file);
  if (!attempt.connection) {
    if (attempt.busy) {
      throw StoreError("the save file " + file.string() + " is in use by another program: " + attempt.problem);
    }
    if (!Exists(file)) throw StoreError("cannot create the save file " + file.string() + ": " + attempt.problem);
    const std::filesystem::path aside = MoveAside(file, std::chrono::system_clock::now());
    log::Warn("save store: the save file ", file, " could not be used (", attempt.problem, "); kept it as ", aside,
              " and started a fresh save");
    attempt = OpenSaveConnection(file);
    if (!attempt.connection) {
      throw StoreError("cannot create a fresh save file " + file.string() + ": " + attempt.problem);
    }
  }
  return std::unique_ptr<SaveStore>(new SaveStore(file, std::move(*attempt.connection)));
}

SaveStore::SaveStore(std::filesystem::path file, SaveConnection connection)
    : path_(std::move(file)), connection_(std::move(connection)) {
  LoadCache();
}

void SaveStore::LoadCache() {
  sqlite3_stmt* readAll = connection_.statements.readAll.get();
  const sqlite::ResetOnExit reset(readAll);
  int stepped = SQLITE_ROW;
  while ((stepped = sqlite3_step(readAll)) == SQLITE_ROW)
    if (std::optional<SaveValue> value = DecodeValue(readAll))
      cache_.emplace(sqlite::ColumnText(readAll, kKeyColumn), std::move(*value));
  if (stepped != SQLITE_DONE) log::Error("save store: reading the save file failed: ", LastError());
}

SaveStore::~SaveStore() { Checkpoint(); }

int SaveStore::GetInt(std::string_view key) const { return ValueOr<int>(Read(key)); }
float SaveStore::GetFloat(std::string_view key) const { return ValueOr<float>(Read(key)); }
std::string SaveStore::GetString(std::string_view key) const { return ValueOr<std::string>(Read(key)); }
bool SaveStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

template <class Value>
void SaveStore::Write(std::string_view key, ValueKind kind, Value value) {
  sqlite3_stmt* write = connection_.statements.write.get();
  const sqlite::ResetOnExit reset(write);
  int bound = sqlite::BindText(write, kKeyParameter, key);
  if (bound == SQLITE_OK) bound = sqlite3_bind_int(write, kKindParameter, static_cast<int>(kind));
  if (bound == SQLITE_OK) bound = BindValue(write, value);
  if (!Commit(write, bound)) {
    log::Error("save store: saving '", key, "' failed: ", LastError());
    return;
  }
  auto it = cache_.find(key);
  if (it == cache_.end()) cache_.emplace(std::string(key), Stored(value));
  else it->second = Stored(value);
}

void SaveStore::SetInt(std::string_view key, int value) { Write(key, ValueKind::Int, value); }
void SaveStore::SetFloat(std::string_view key, float value) { Write(key, ValueKind::Float, value); }
void SaveStore::SetString(std::string_view key, std::string_view value) { Write(key, ValueKind::String, value); }

void SaveStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* remove = connection_.statements.remove.get();
  const sqlite::ResetOnExit reset(remove);
  if (!Commit(remove, sqlite::BindText(remove, kKeyParameter, key))) {
    log::Error("save store: deleting '", key, "' failed: ", LastError());
    return;
  }
  if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
}

void SaveStore::DeleteAll() {
  sqlite3_stmt* removeAll = connection_.statements.removeAll.get();
  const sqlite::ResetOnExit reset(removeAll);
  if (!Commit(removeAll, SQLITE_OK)) {
    log::Error("save store: deleting every key failed: ", LastError());
    return;
  }
  cache_.clear();
}

std::vector<StoredValue> SaveStore::All() const {
  sqlite3_stmt* readAll = connection_.statements.readAll.get();
  const sqlite::ResetOnExit reset(readAll);
  std::vector<StoredValue> all;
  int stepped = SQLITE_ROW;
  while ((stepped = sqlite3_step(readAll)) == SQLITE_ROW) {
    if (std::optional<SaveValue> value = DecodeValue(readAll)) {
      all.push_back({sqlite::ColumnText(readAll, kKeyColumn), KindOf(*value), DumpText(*value)});
    }
  }
  if (stepped != SQLITE_DONE) log::Error("save store: listing the keys failed: ", LastError());
  return all;
}

std::optional<StoredValue> SaveStore::Get(std::string_view key) const {
  std::optional<SaveValue> value = Read(key);
  if (!value) return std::nullopt;
  return StoredValue{std::string(key), KindOf(*value), DumpText(*value)};
}

void SaveStore::Checkpoint() {
  // TRUNCATE also shrinks the journal file back to nothing once its content is in the save file.
  if (sqlite3_wal_checkpoint_v2(connection_.db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
    // Nothing is lost: what stays in the journal is folded in at the next checkpoint.
    log::Warn("save store: checkpoint of ", path_, " did not finish: ", LastError());
  }
}

const std::filesystem::path& SaveStore::Path() const { return path_; }

std::optional<SaveValue> SaveStore::Read(std::string_view key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

bool SaveStore::Commit(sqlite3_stmt* statement, int bound) {
  return bound == SQLITE_OK && sqlite3_step(statement) == SQLITE_DONE;
}

const char* SaveStore::LastError() const { return sqlite3_errmsg(connection_.db.get()); }

std::filesystem::path DefaultSaveFile() { return XdgDir("XDG_DATA_HOME", ".local/share") / "save.db"; }

}  // namespace engine
