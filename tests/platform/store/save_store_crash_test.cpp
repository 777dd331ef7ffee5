// The game can be killed at any moment (a crash, the OOM killer, a power button held down on a
// handheld). Whatever write had returned before that must be in the save file afterwards, and the
// file must still be sound.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/store/SaveStore.h"
#include "tests/platform/store/store_test_support.h"

namespace engine {
namespace {

using store_test::RawSqlite;
using store_test::ScratchDir;

constexpr int kRounds = 20;
constexpr std::uint32_t kMaxWritesPerRound = 200000;  // far more than fit before the kill; only a bound
constexpr int kMinRunMs = 2;
constexpr int kMaxRunMs = 50;
constexpr int kStartTimeoutMs = 10000;

std::string Key(std::uint32_t index) { return "k" + std::to_string(index); }

// The forked child: only store writes and reports, then _exit, so nothing of the test runner
// (gtest's state, atexit handlers, buffered output) runs twice.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& save, std::uint32_t first, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test runner that died
  try {
    const auto store = SaveStore::Open(save);
    for (std::uint32_t i = first; i < first + kMaxWritesPerRound; ++i) {
      store->SetInt(Key(i), static_cast<int>(i));
      if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
  _exit(0);
}

// Appends whatever the child has reported so far; false once it has closed its end.
bool Drain(int fd, std::string& received) {
  char buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) received.append(buffer, static_cast<std::size_t>(got));
  return got > 0;
}

// Killed by us, or done with all its writes; anything else (a crash, a sanitizer report) is a fault.
bool KilledOrFinished(int status) {
  return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct Round {
  std::vector<std::uint32_t> reported;  ///< every index whose write had returned
  int status = 0;                       ///< from waitpid
};

// Forks `writer` (which never returns), lets it run for `runFor` after its first report, then
// SIGKILLs it.
Round KillChild(const std::function<void(int reportFd)>& writer, std::chrono::milliseconds runFor) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    close(pipeFds[0]);
    writer(pipeFds[1]);
    _exit(4);
  }
  close(pipeFds[1]);
  const int reports = pipeFds[0];

  std::string received;
  pollfd ready{reports, POLLIN, 0};
  if (poll(&ready, 1, kStartTimeoutMs) == 1) {
    // Keep reading while it writes, so a full pipe never holds the writer back.
    const auto killAt = std::chrono::steady_clock::now() + runFor;
    while (std::chrono::steady_clock::now() < killAt) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
      if (poll(&ready, 1, static_cast<int>(left.count())) == 1 && !Drain(reports, received)) break;
    }
  }
  kill(child, SIGKILL);
  Round round;
  waitpid(child, &round.status, 0);
  while (Drain(reports, received)) {
  }
  close(reports);

  round.reported.resize(received.size() / sizeof(std::uint32_t));
  std::memcpy(round.reported.data(), received.data(), round.reported.size() * sizeof(std::uint32_t));
  return round;
}

Round WriteAndKill(const std::filesystem::path& save, std::uint32_t first, std::chrono::milliseconds runFor) {
  return KillChild([&](int reportFd) { WriteUntilKilled(save, first, reportFd); }, runFor);
}

TEST(SaveStoreCrashTest, EveryReturnedWriteSurvivesSigkill) {
  const ScratchDir dir;
  const std::filesystem::path save = dir / "save.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> runMs(kMinRunMs, kMaxRunMs);

  std::uint32_t next = 0;  // every key below this was reported written
  for (int roundIndex = 0; roundIndex < kRounds; ++roundIndex) {
    SCOPED_TRACE("round " + std::to_string(roundIndex));
    const Round round = WriteAndKill(save, next, std::chrono::milliseconds(runMs(random)));
    ASSERT_TRUE(KilledOrFinished(round.status)) << "writer ended with status " << round.status;
    RecordProperty("writes_round_" + std::to_string(roundIndex), static_cast<int>(round.reported.size()));
    ASSERT_FALSE(round.reported.empty()) << "the writer never reported a write";
    ASSERT_EQ(round.reported.front(), next);
    ASSERT_EQ(round.reported.back(), next + round.reported.size() - 1);

    EXPECT_EQ(RawSqlite(save).IntegrityVerdict(), "ok");
    const auto store = SaveStore::Open(save);
    for (std::uint32_t index : round.reported) {
      ASSERT_EQ(store->GetInt(Key(index)), static_cast<int>(index)) << Key(index);
    }
    next = round.reported.back() + 1;
  }

  // Later crashes must not have taken back what earlier rounds wrote.
  const auto store = SaveStore::Open(save);
  for (std::uint32_t index = 0; index < next; ++index) {
    ASSERT_EQ(store->GetInt(Key(index)), static_cast<int>(index)) << Key(index);
  }
  EXPECT_TRUE(store_test::FilesStartingWith(dir.path(), "save.db.corrupt").empty());
}

// --- One result, several keys ------------------------------------------------------------------

// Writes results (cash, progress and marker of one win) in batches, reporting each one done; with
// `stopInside` it reports once the first result is half written and waits there to be killed.
[[noreturn]] void WriteResultsUntilKilled(const std::filesystem::path& save, bool stopInside, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    const auto store = SaveStore::Open(save);
    auto report = [reportFd](std::uint32_t i) {
      if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    };
    for (std::uint32_t i = 1; i <= kMaxWritesPerRound; ++i) {
      {
        SaveBatch result(*store);
        store->SetInt("cash", static_cast<int>(i));
        store->SetInt("RaceLapsmode", static_cast<int>(i));
        if (stopInside) {
          report(i);
          pause();
        }
        store->SetString("firsttime_racelaps19", std::to_string(i));
      }
      report(i);
    }
  } catch (...) {
    _exit(2);
  }
  _exit(0);
}

Round KillResultWriter(const std::filesystem::path& save, bool stopInside, std::chrono::milliseconds runFor) {
  return KillChild([&](int reportFd) { WriteResultsUntilKilled(save, stopInside, reportFd); }, runFor);
}

// The three keys of a result as the file holds them; they must always name the same result.
void ExpectWholeResult(const std::filesystem::path& save, std::uint32_t atLeast) {
  EXPECT_EQ(RawSqlite(save).IntegrityVerdict(), "ok");
  const auto store = SaveStore::Open(save);
  const int cash = store->GetInt("cash");
  EXPECT_EQ(store->GetInt("RaceLapsmode"), cash);
  EXPECT_EQ(store->GetString("firsttime_racelaps19"), cash == 0 ? "" : std::to_string(cash));
  EXPECT_GE(static_cast<std::uint32_t>(cash), atLeast);
}

TEST(SaveStoreCrashTest, AResultKilledHalfWrittenLeavesNoneOfIt) {
  const ScratchDir dir;
  const std::filesystem::path save = dir / "save.db";
  const Round round = KillResultWriter(save, true, std::chrono::milliseconds(kMaxRunMs));
  ASSERT_TRUE(KilledOrFinished(round.status)) << "writer ended with status " << round.status;
  ASSERT_EQ(round.reported, std::vector<std::uint32_t>{1u}) << "the writer never got inside the result";
  const auto store = SaveStore::Open(save);
  EXPECT_TRUE(store->All().empty()) << "cash and progress of a result whose marker was never written";
}

TEST(SaveStoreCrashTest, ResultsKilledAtRandomAreNeverTorn) {
  const ScratchDir dir;
  const std::filesystem::path save = dir / "save.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> runMs(kMinRunMs, kMaxRunMs);
  for (int roundIndex = 0; roundIndex < kRounds; ++roundIndex) {
    SCOPED_TRACE("round " + std::to_string(roundIndex));
    const Round round = KillResultWriter(save, false, std::chrono::milliseconds(runMs(random)));
    ASSERT_TRUE(KilledOrFinished(round.status)) << "writer ended with status " << round.status;
    ExpectWholeResult(save, round.reported.empty() ? 0 : round.reported.back());
  }
}

}  // namespace
}  // namespace engine
