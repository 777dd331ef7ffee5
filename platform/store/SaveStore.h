#pragma once
// The saved-state store: every piece of game state that must survive a restart, kept as typed
// values under string keys in one SQLite file.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SaveDatabase.h"
#include "platform/store/SaveValue.h"
#include "platform/store/StoreError.h"

namespace engine {

/// A key holds exactly one kind of value at a time: writing it with another kind replaces the old
/// value. Reading a key through the getter of another kind gives that getter's default (0, 0.0f or
/// ""), exactly as if the key were missing; Get() or All() tell what a key really holds.
///
/// Every write is its own transaction, committed before the call returns, so a crash of the game
/// never loses a write that had returned. A write that SQLite refuses is logged as an error with
/// the key and SQLite's message and otherwise dropped: a lost saved value must not stop the game.
///
/// Keys and string values are arbitrary bytes (quotes, NULs, any UTF-8), stored verbatim.
/// A store belongs to one thread, the game loop's. Reads are served from a copy of the file's
/// values kept in memory (the game reads keys every frame; SQLite's file locks would cost more
/// than the frame), so a change made to the file by another program while the game runs is
/// seen at the next start.
class SaveStore {
 public:
  /// Opens the save file, creating it and its folders when missing. A file that will not open, is
  /// not a database or fails the integrity check is renamed aside (see MoveAside) and a fresh save
  /// is started in its place, with a warning naming both paths. Throws StoreError when not even a
  /// fresh file can be made, and when another process holds the file locked (a second copy of the
  /// game): that file is most likely sound, so it is left alone.
  static std::unique_ptr<SaveStore> Open(const std::filesystem::path& file);

  /// Folds the journal into the file before closing.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  int GetInt(std::string_view key) const;             ///< missing or not an int -> 0
  float GetFloat(std::string_view key) const;         ///< missing or not a float -> 0.0f
  std::string GetString(std::string_view key) const;  ///< missing or not a string -> ""
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);  ///< NaN and infinities read back as themselves
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);  ///< deleting a missing key does nothing
  void DeleteAll();

  /// Every key with its kind and dump text (see DumpText), sorted by the key's bytes.
  std::vector<StoredValue> All() const;
  std::optional<StoredValue> Get(std::string_view key) const;

  /// Folds the write-ahead journal into the save file and empties it. It takes milliseconds, so
  /// the engine calls it at scene loads, never in the middle of a frame.
  void Checkpoint();

  const std::filesystem::path& Path() const;

 private:
  SaveStore(std::filesystem::path file, SaveConnection connection);

  std::optional<SaveValue> Read(std::string_view key) const;
  void LoadCache();
  template <class Value>
  void Write(std::string_view key, ValueKind kind, Value value);
  /// Steps a statement that changes the file, unless binding it already failed (`bound`); false
  /// when SQLite refused, with its reason in LastError().
  bool Commit(sqlite3_stmt* statement, int bound);
  const char* LastError() const;

  std::filesystem::path path_;
  SaveConnection connection_;
  std::map<std::string, SaveValue, std::less<>> cache_;  // what the file holds, for reads
};

/// $XDG_DATA_HOME/monster-truck/save.db, or ~/.local/share/monster-truck/save.db when that is unset or empty.
std::filesystem::path DefaultSaveFile();

}  // namespace engine
