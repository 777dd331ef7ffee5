/*
 * Formats messages as tagged lines for stderr and, while SetFile has a file open, for that file
 * too. Threshold and stream share one static Sink, built on first use, which is when MT_LOG is
 * read. The level filter sits in the header's Emit; Write prints whatever it is given.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/core/Paths.h"

namespace engine::log {
namespace {

struct Sink {
  Level minLevel = [] {
    const char* env = std::getenv("MT_LOG");
    return env && std::string(env) == "debug" ? Level::Debug : Level::Info;
  }();
  std::ofstream file;
};

Sink& sink() {
  static Sink instance;
  return instance;
}

const char* Tag(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace

void SetMinLevel(Level level) { sink().minLevel = level; }
Level MinLevel() { return sink().minLevel; }

void SetFile(const std::filesystem::path& file) {
  Sink& s = sink();
  // Closing first lets an empty path end file logging and frees the stream for the next open.
  s.file.close();
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  s.file.open(file, std::ios::app);
  if (!s.file) std::cerr << "[warn] cannot write the log file " << file << "\n";
}

std::filesystem::path DefaultFile() { return XdgDir("XDG_STATE_HOME", ".local/state") / "log.txt"; }

void Write(Level level, const std::string& message) {
  Sink& s = sink();
  std::cerr << '[' << Tag(level) << "] " << message << '\n';
  // std::endl flushes each line, so it survives a crash right after.
  if (s.file.is_open()) s.file << '[' << Tag(level) << "] " << message << std::endl;
}

}  // namespace engine::log
