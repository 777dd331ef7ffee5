/*
 * Resolves the game's folders from the environment, treating an empty variable like an unset one
 * and creating nothing on disk.
 */
#include "platform/core/Paths.h"

#include <cstdlib>

namespace engine {

std::filesystem::path XdgDir(const char* variable, const char* homeFallback) {
  const char* base = std::getenv(variable);
  if (base && *base) return std::filesystem::path(base) / "monster-truck";
  const char* home = std::getenv("HOME");
  // Without HOME the result is relative to the working directory: "./.local/state/monster-truck"
  // for ".local/state".
  return std::filesystem::path(home && *home ? home : ".") / homeFallback / "monster-truck";
}

std::filesystem::path DataDir() {
  const char* env = std::getenv("MT_DATA_DIR");
  if (env && *env) return env;
  return MT_DATA_DIR;
}

}  // namespace engine
