#pragma once
#include <filesystem>

namespace engine {

/// The game's folder under an XDG base directory: $VAR/monster-truck, or $HOME/fallback/monster-truck
/// when VAR is unset or empty (for example XdgDir("XDG_DATA_HOME", ".local/share")).
std::filesystem::path XdgDir(const char* variable, const char* homeFallback);

/// Where the game's data files live (levels, trucks, texts): MT_DATA_DIR from the environment,
/// else the folder the build was made from.
std::filesystem::path DataDir();

}  // namespace engine
