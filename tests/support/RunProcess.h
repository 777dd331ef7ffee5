#pragma once
// Runs the game binary as a child process and collects what it printed.
#include <string>
#include <vector>

namespace mt::test {

struct ProcessResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

/// Runs `program` with `args` (no shell), with stdin closed; waits for it to end.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});

/// The monster-truck binary of this build.
inline std::string GameBinary() { return MT_GAME_BINARY; }

}  // namespace mt::test
