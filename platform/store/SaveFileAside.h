#pragma once
// Keeping an unusable save file out of the way without ever deleting it: the player (or whoever
// handles their bug report) may still get their progress back from it.
#include <chrono>
#include <filesystem>

namespace engine {

/// Renames `file` to "<name>.corrupt-YYYYmmdd-HHMMSS" (local time of `when`) in the same folder,
/// appending "-2", "-3", ... when that name is taken, and takes its "-wal", "-shm" and "-journal"
/// companions along under the new name. Returns the new path; throws StoreError when the file
/// cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point when);

}  // namespace engine
