#pragma once
// Keeping an unusable save file out of the way without ever deleting it: the player (or whoever
// handles their bug report) may still get their progress back from it.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Renames `file` to "<name>.corrupt-YYYYmmdd-HHMMSS" (local time of `when`) in the same folder,
/// appending "-2", "-3", ... when that name is taken, and takes its "-wal", "-shm" and "-journal"
/// companions along under the new name. Returns the new path; nothing, with the reason in `error`,
/// when the file cannot be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point when, std::string& error);

}  // namespace engine
