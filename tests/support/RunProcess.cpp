/*
 * Starts a program with posix_spawn, sends its stdout and stderr to files in a temporary folder,
 * and polls until it ends or a deadline passes. The constructor prepares files, process group and
 * environment; Wait and WaitForErr then share Reap, which collects the exit status once and
 * records that in ended_. Every kill is guarded by ended_, because a reaped pid may already belong
 * to another process. Output is read back from the files, so a child that prints a lot can't block
 * on a full pipe.
 */
#include "tests/support/RunProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/EngineFixture.h"

extern char** environ;

namespace mt::test {
namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

// A file that can't be opened gives an empty string, not an error.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string CommandLine(const std::string& program, const std::vector<std::string>& args) {
  std::string line = program;
  for (const std::string& arg : args) line += " " + arg;
  return line;
}

// Sets NAME=value in `env`, in place of any NAME= already there.
void Put(std::vector<std::string>& env, const std::string& entry) {
  // The name keeps its '=', so putting "HOME=x" replaces "HOME=" but leaves "HOMEPAGE=" alone.
  const std::string name = entry.substr(0, entry.find('=') + 1);
  std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
  env.push_back(entry);
}

// The pointers lead into the strings' own storage, so `strings` must outlive them and stay
// unchanged. The closing null is how posix_spawn finds the end of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnv)
    : dir_(std::make_unique<TempDir>()), command_(CommandLine(program, args)) {
  const std::string outFile = (*dir_ / "out").string(), errFile = (*dir_ / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group numbered by the child's own pid, which is what makes kill(-pid_)
  // reach the whole group.
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<std::string> argvStore{program};
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
  Put(envStore, "XDG_STATE_HOME=" + (*dir_ / "state").string());
  Put(envStore, "XDG_DATA_HOME=" + (*dir_ / "data").string());
  Put(envStore, "XDG_CONFIG_HOME=" + (*dir_ / "config").string());
  for (const std::string& entry : extraEnv) Put(envStore, entry);
  std::vector<char*> argv = Pointers(argvStore), envp = Pointers(envStore);

  const int spawned = posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number instead of setting errno. Marking the child as ended
  // keeps Wait and the destructor from signalling -pid_, which would be process 1 here.
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << command_ << ": " << std::strerror(spawned);
    pid_ = -1;
    ended_ = true;
  }
}

// The blocking Reap after the kill leaves no zombie, and it finishes before dir_ is destroyed.
ChildProcess::~ChildProcess() {
  if (ended_) return;
  kill(-pid_, SIGKILL);
  Reap(0);
}

// With WNOHANG, waitpid returns 0 while the child runs, so this gives false; with 0 it blocks.
// Once the child is reaped, later calls return true without asking again, since a second waitpid
// would fail.
bool ChildProcess::Reap(int options) {
  if (ended_) return true;
  if (waitpid(pid_, &status_, options) != pid_) return false;
  ended_ = true;
  return true;
}

ProcessResult ChildProcess::Wait(std::chrono::milliseconds limit) {
  ProcessResult result;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!Reap(WNOHANG) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPollInterval);
  if (!ended_) {
    // The whole group: whatever the child started goes with it.
    kill(-pid_, SIGKILL);
    Reap(0);
    result.timedOut = true;
    ADD_FAILURE() << "killed after " << limit.count() << " ms, still running: " << command_;
  }
  // The status stays -1 when the child never started, timed out or was ended by a signal.
  if (pid_ > 0 && !result.timedOut) result.status = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  result.out = Slurp(*dir_ / "out");
  result.err = Slurp(*dir_ / "err");
  return result;
}

std::string ChildProcess::ErrSoFar() const { return Slurp(*dir_ / "err"); }

bool ChildProcess::WaitForErr(const std::string& text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ErrSoFar().find(text) != std::string::npos) return true;
    // Reads the file once more after the child has ended, since the text may have been written
    // between the check above and the exit.
    if (Reap(WNOHANG)) return ErrSoFar().find(text) != std::string::npos;
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv, std::chrono::milliseconds limit) {
  return ChildProcess(program, args, extraEnv).Wait(limit);
}

}  // namespace mt::test
