#pragma once
// Runs the game binary as a child process and collects what it printed. Every wait has a time
// limit: a child that hangs is killed and the test fails naming the command, instead of the
// whole test run hanging with it.
#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace mt::test {

class TempDir;

struct ProcessResult {
  int status = -1;        // exit status, or -1 when it did not exit normally
  bool timedOut = false;  // killed because it ran past its time limit
  std::string out;
  std::string err;
};

/// Long enough for a whole event played headless under the sanitizers on a busy machine.
inline constexpr std::chrono::seconds kDefaultProcessLimit{300};

/// A child started in the background (no shell, stdin closed), in a process group of its own so
/// that a kill reaches anything it started. It gets this process's environment with XDG folders
/// of its own, so it never writes the developer's real log or save; `extraEnv` entries
/// ("NAME=value") are added last and replace any of the same name.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& extraEnv = {});
  /// Kills the child if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Waits up to `limit` for the child to end. Past it, kills the child and adds a test failure
  /// naming the command line.
  ProcessResult Wait(std::chrono::milliseconds limit = kDefaultProcessLimit);
  /// What the child has written to stderr so far.
  std::string ErrSoFar() const;
  /// Polls (up to `limit`) until the child's stderr holds `text`; false when it ends or time runs out first.
  bool WaitForErr(const std::string& text, std::chrono::milliseconds limit);
  /// The command line, for messages.
  const std::string& command() const { return command_; }

 private:
  bool Reap(int options);

  std::unique_ptr<TempDir> dir_;
  std::string command_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};

/// Runs `program` with `args` to its end (at most `limit`, see ChildProcess::Wait).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {},
                         std::chrono::milliseconds limit = kDefaultProcessLimit);

/// The monster-truck binary of this build.
inline std::string GameBinary() { return MT_GAME_BINARY; }

}  // namespace mt::test
