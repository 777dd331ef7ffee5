#pragma once
// Why the game's progress is not being saved, as the store reports it once per run.
#include <string>

namespace engine {

/// What the player is told: the two cases differ in what the player can do about them.
enum class SaveProblemKind {
  DiskFull,     ///< free some space
  CannotWrite,  ///< the file is read-only, not the player's, a folder, or the disk failed
};

struct SaveProblem {
  SaveProblemKind kind = SaveProblemKind::CannotWrite;
  std::string reason;  ///< one line for the log: the file and what went wrong
  /// The store holds what the file held: the saved progress could be read, only not written.
  bool savedProgressRead = true;
};

}  // namespace engine
