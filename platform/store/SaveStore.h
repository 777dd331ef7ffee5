#pragma once
// The saved-state store: every piece of game state that must survive a restart, kept as typed
// values under string keys in one SQLite file.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/SaveDatabase.h"
#include "platform/store/SaveProblem.h"
#include "platform/store/SaveValue.h"
#include "platform/store/StoreError.h"

namespace engine {

/// A key holds exactly one kind of value at a time: writing it with another kind replaces the old
/// value. Reading a key through the getter of another kind gives that getter's default (0, 0.0f or
/// ""), exactly as if the key were missing; Get() or All() tell what a key really holds.
///
/// Every write outside a SaveBatch is its own transaction, committed before the call returns, so
/// a crash of the game never loses a write that had returned. The writes inside a batch commit
/// together when the batch ends, or not at all.
///
/// When the file cannot be written (a full disk, no permission, an I/O error...), the store stops
/// saving for the rest of the run: it says why in one log line and through problem(), and from
/// then on keeps every write in memory only, so the run plays on consistently and the file keeps
/// the last state it had, never a part of a later one.
///
/// Keys and string values are arbitrary bytes (quotes, NULs, any UTF-8), stored verbatim.
/// A store belongs to one thread, the game loop's. Reads are served from a copy of the file's
/// values kept in memory (the game reads keys every frame; SQLite would cost more than the frame).
/// The file stays locked while the store is open, so no other program changes it meanwhile.
class SaveStore {
 public:
  /// Opens the save file, creating it and its folders when missing, and locks it for as long as
  /// the store lives. A file that is not a database, fails the integrity check or holds some other
  /// database is renamed aside (see MoveAside) and a fresh save is started in its place, with a
  /// warning naming both paths. A file that cannot be opened for writing for any other reason is
  /// left exactly as it is: the store then starts without saving (see problem()), holding what
  /// could still be read from the file. Throws StoreError when another process holds the file
  /// locked (a second copy of the game), since saving beside it would lose one copy's progress.
  static std::unique_ptr<SaveStore> Open(const std::filesystem::path& file);

  /// Folds the journal into the file before closing.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  int GetInt(std::string_view key) const;             ///< missing or not an int -> 0
  float GetFloat(std::string_view key) const;         ///< missing or not a float -> 0.0f
  std::string GetString(std::string_view key) const;  ///< missing or not a string -> ""
  bool HasKey(std::string_view key) const;            ///< holds a value of any kind

  void SetInt(std::string_view key, int value);                  ///< replaces whatever the key held
  void SetFloat(std::string_view key, float value);              ///< NaN and infinities read back as themselves
  void SetString(std::string_view key, std::string_view value);  ///< replaces whatever the key held
  /// Adds `delta` to the int under `key` (0 when missing or not an int), stopping at the int range
  /// instead of wrapping, writes it and returns it: sums of cash, prizes and counts never overflow.
  int AddInt(std::string_view key, int delta);
  void DeleteKey(std::string_view key);  ///< deleting a missing key does nothing
  void DeleteAll();                      ///< the save is empty afterwards, as on a first run

  /// Every key with its kind and dump text (see DumpText), sorted by the key's bytes.
  std::vector<StoredValue> All() const;
  std::optional<StoredValue> Get(std::string_view key) const;  ///< what one key holds, if anything

  /// Set once progress stops being saved (at opening, or at the first write that failed); it
  /// stays set for the rest of the run.
  const std::optional<SaveProblem>& problem() const { return problem_; }
  /// Called once when progress stops being saved; at once if it already has.
  void OnProblem(std::function<void(const SaveProblem&)> listener);

  /// Folds the write-ahead journal into the save file and empties it. It takes milliseconds, so
  /// the engine calls it at scene loads, never in the middle of a frame. Does nothing inside a batch.
  void Checkpoint();

  const std::filesystem::path& Path() const;  ///< the save file, as asked for at Open

 private:
  friend class SaveBatch;
  using Values = std::map<std::string, SaveValue, std::less<>>;

  SaveStore(std::filesystem::path file, std::optional<SaveConnection> connection);
  static std::unique_ptr<SaveStore> Unsaved(const std::filesystem::path& file, SaveProblem problem);

  std::optional<SaveValue> Read(std::string_view key) const;
  void LoadValues(SaveConnection& from);
  /// Changes the copy in memory (remembering the old value while a batch is open).
  void Remember(std::string_view key, std::optional<SaveValue> value);
  template <class Value>
  void Write(std::string_view key, ValueKind kind, Value value);
  /// What a statement does to the file, for the log line should it fail.
  struct FileChange {
    std::string_view action;
    std::optional<std::string_view> key = std::nullopt;
  };
  /// Steps a statement that changes the file, unless binding it already failed (`bound`); on a
  /// refusal stops saving.
  void Commit(sqlite3_stmt* statement, int bound, const FileChange& change);
  void StopSaving(SaveProblem problem);
  bool saving() const { return connection_ && !problem_; }

  void BeginBatch();
  void EndBatch(bool keep);

  std::filesystem::path path_;
  std::optional<SaveConnection> connection_;  // kept open even once saving stopped: it holds the lock
  Values values_;                             // what the game has written, for reads
  std::optional<SaveProblem> problem_;
  std::function<void(const SaveProblem&)> problemListener_;
  // Each open batch's start in `undo_`, the old values of the keys its writes changed.
  std::vector<std::size_t> batchStarts_;
  std::vector<std::pair<std::string, std::optional<SaveValue>>> undo_;
};

/// The writes of one result (a payout, the progress it opens, its markers) as one transaction:
/// they reach the file together when the outermost batch ends, or, should the game be killed or
/// the disk fail first, none of them does. A batch left by an exception undoes its writes, in the
/// file and in what the game reads. Batches nest; keep them within one frame's code.
class SaveBatch {
 public:
  explicit SaveBatch(SaveStore& store);  ///< opens the batch (or a nested one inside the open batch)
  ~SaveBatch();                          ///< commits it, or undoes it when left by an exception
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  SaveStore& store_;
  int exceptionsAtStart_;
};

/// $XDG_DATA_HOME/monster-truck/save.db, or ~/.local/share/monster-truck/save.db when that is unset or empty.
std::filesystem::path DefaultSaveFile();

}  // namespace engine
