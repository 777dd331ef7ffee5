#pragma once
// The developer log: stderr plus $XDG_STATE_HOME/monster-truck/log.txt. Nothing here is shown to
// the player; it is for whoever is debugging the game.
#include <filesystem>
#include <sstream>
#include <string>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3 };

/// Messages below this level are dropped (default Info; Debug when MT_LOG=debug is set).
void SetMinLevel(Level level);
/// The level set now.
Level MinLevel();
/// Also append every message to this file (created with its folders); empty path stops it.
void SetFile(const std::filesystem::path& file);
/// $XDG_STATE_HOME/monster-truck/log.txt, or ~/.local/state/... when unset.
std::filesystem::path DefaultFile();
/// Writes one line; the variadic helpers below end up here.
void Write(Level level, const std::string& message);

/// One line of `parts` streamed together, if the level is not dropped.
template <class... Parts>
void Emit(Level level, const Parts&... parts) {
  if (level < MinLevel()) return;
  std::ostringstream line;
  (line << ... << parts);
  Write(level, line.str());
}

/// Emit at each level: Debug for tracing, Info for what happens, Warn for misuse the game
/// survives, Error for what it cannot do.
template <class... Parts> void Debug(const Parts&... parts) { Emit(Level::Debug, parts...); }
template <class... Parts> void Info(const Parts&... parts) { Emit(Level::Info, parts...); }
template <class... Parts> void Warn(const Parts&... parts) { Emit(Level::Warn, parts...); }
template <class... Parts> void Error(const Parts&... parts) { Emit(Level::Error, parts...); }

}  // namespace engine::log
