// The helper that runs the game binary in tests: a child that hangs is killed at its time limit,
// and the test fails naming the command, instead of the test run hanging with it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/RunProcess.h"

namespace {

using mt::test::ChildProcess;
using mt::test::ProcessResult;
using mt::test::RunProcess;
using namespace std::chrono_literals;

TEST(RunProcess, AChildPastItsTimeLimitIsKilledAndTheFailureNamesTheCommand) {
  ProcessResult result;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NONFATAL_FAILURE(result = RunProcess("/bin/sleep", {"120"}, {}, 200ms), "/bin/sleep 120");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 60s) << "did not wait for the sleep to end";
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.status, -1);
}

// Gone, or a zombie no one has reaped yet: either way no longer running.
bool Ended(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto state = text.rfind(") ");
  return text.empty() || (state != std::string::npos && text.compare(state + 2, 1, "Z") == 0);
}

TEST(RunProcess, TheKillReachesWhatTheChildStarted) {
  ChildProcess shell("/bin/sh", {"-c", "sleep 120 & echo \"started $!\" >&2; wait"});
  ASSERT_TRUE(shell.WaitForErr("\n", 30s)) << shell.ErrSoFar();
  const std::string started = shell.ErrSoFar();
  const std::string pid = started.substr(started.find(' ') + 1, started.find('\n') - started.find(' ') - 1);
  ProcessResult result;
  EXPECT_NONFATAL_FAILURE(result = shell.Wait(100ms), "/bin/sh -c");
  EXPECT_TRUE(result.timedOut);
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!Ended(pid) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(Ended(pid)) << "the shell's sleep " << pid << " still runs";
}

TEST(RunProcess, AChildThatEndsInTimeGivesItsStatusAndOutput) {
  const ProcessResult result = RunProcess("/bin/sh", {"-c", "echo out; echo err >&2; exit 7"});
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 7);
  EXPECT_EQ(result.out, "out\n");
  EXPECT_EQ(result.err, "err\n");
}

}  // namespace
