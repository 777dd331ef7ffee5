// The analytics hook: events kept on this machine, in a log the player can read and in memory.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "tests/platform/store/store_test_support.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::store_test::CapturedLog;
using engine::store_test::ReadBytes;
using mt::test::ScopedEnv;

// Sends events through the hook of a loaded scene and reads them back from both places they land:
// the log file on disk and the hook's in-memory list. The fixture loads an empty scene before each
// test, so Hook() has a scene to fetch from, and the log lies under the fixture's own state
// folder. Tests that need another destination change the environment or call setFile first. The
// timestamp format is checked on its own at the end, with no scene.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct AnalyticsHook : ::testing::Test {
  mt::test::TempDir state;
  mt::test::EngineFixture fx;  // points XDG_STATE_HOME at a folder of its own

  // Looks the hook up in the current scene on each call, so after another Load it gives the new
  // scene's hook, not a stale reference.
  engine::Analytics& Hook() { return fx.scene().System<engine::Analytics>(); }
  std::filesystem::path LogFile() const { return fx.stateDir() / "monster-truck" / "analytics.log"; }
  void SetUp() override { fx.Load([](engine::Scene&) {}); }
};

TEST_F(AnalyticsHook, EachEventIsOneTimestampedLineInTheStateFolderAndInMemory) {
  Hook().Send("sprintrace5start");
  Hook().Send("clear_racesprint5_overall");

  EXPECT_EQ(Hook().file(), LogFile());
  const auto lines = Lines(ReadBytes(LogFile()));
  ASSERT_EQ(lines.size(), 2u);
  // regex_match must cover the whole line: stamp, one blank, then the event exactly as sent in
  // group 2.
  const std::regex line(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z) (.*))");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(lines[0], match, line)) << lines[0];
  EXPECT_EQ(match[2], "sprintrace5start");
  ASSERT_TRUE(std::regex_match(lines[1], match, line)) << lines[1];
  EXPECT_EQ(match[2], "clear_racesprint5_overall");
  EXPECT_EQ(Hook().recent(), (std::deque<std::string>{"sprintrace5start", "clear_racesprint5_overall"}));
}

TEST_F(AnalyticsHook, BlanksStayAndControlCharactersCannotSplitALine) {
  Hook().Send("next_dragrace 5");
  // Each control character becomes one blank, so the carriage return leaves a trailing one. Had
  // the newline been kept, Lines would count three lines, not two.
  Hook().Send("fake\nline\r");
  const auto lines = Lines(ReadBytes(LogFile()));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].ends_with(" next_dragrace 5"));
  EXPECT_TRUE(lines[1].ends_with(" fake line ")) << lines[1];
  EXPECT_EQ(Hook().recent().back(), "fake line ");
}

TEST_F(AnalyticsHook, WithoutAStateFolderTheLogGoesUnderHome) {
  // The fixture has set XDG_STATE_HOME, so it must be unset before the fallback to HOME can be
  // reached.
  ScopedEnv noXdg("XDG_STATE_HOME", std::nullopt);
  ScopedEnv home("HOME", state.path().string());
  EXPECT_EQ(engine::Analytics::DefaultFile(), state.path() / ".local/state/monster-truck/analytics.log");
}

TEST_F(AnalyticsHook, AnUnwritableLogWarnsOnceAndTheGameGoesOn) {
  const std::filesystem::path blocker = state.path() / "not-a-folder";
  // A plain file in the folder's place makes the append fail even for root, whom permission bits
  // would not stop.
  engine::store_test::WriteBytes(blocker, "a file where the log's folder should be");
  Hook().setFile(blocker / "analytics.log");
  CapturedLog log(state.path() / "dev.log");

  Hook().Send("laprace20start");
  Hook().Send("next_laprace 20");

  const std::string text = log.Text();
  const auto first = text.find("cannot append analytics events");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("cannot append analytics events", first + 1), std::string::npos) << "one warning only";
  EXPECT_EQ(Hook().recent(), (std::deque<std::string>{"laprace20start", "next_laprace 20"}));
}

TEST_F(AnalyticsHook, MemoryKeepsTheLatestEventsOnly) {
  Hook().setFile({});
  // Five events over the limit push out event0 to event4, so event5 is the oldest one left.
  const int sent = static_cast<int>(engine::Analytics::kRecentEvents) + 5;
  for (int i = 0; i < sent; ++i) Hook().Send("event" + std::to_string(i));
  ASSERT_EQ(Hook().recent().size(), engine::Analytics::kRecentEvents);
  EXPECT_EQ(Hook().recent().front(), "event5");
  EXPECT_EQ(Hook().recent().back(), "event" + std::to_string(sent - 1));
  EXPECT_FALSE(std::filesystem::exists(LogFile())) << "an empty path keeps events in memory only";
}

TEST_F(AnalyticsHook, EveryScenePassesItsOwnHookWhileTheLogFileGrows) {
  Hook().Send("sprintrace1start");
  // The new scene starts with an empty list but appends to the same file: one line from each scene
  // makes two.
  fx.Load([](engine::Scene&) {}, 101);
  EXPECT_TRUE(Hook().recent().empty());
  Hook().Send("sprintrace2start");
  EXPECT_EQ(Lines(ReadBytes(LogFile())).size(), 2u);
}

TEST(AnalyticsTimestamp, IsIso8601InUtcWithMilliseconds) {
  using namespace std::chrono;
  // Zero shows the padded milliseconds; the last case is one millisecond before 1 March 2000, a
  // leap day.
  const struct {
    std::int64_t millisSinceEpoch;
    const char* expected;
  } cases[] = {
      {0, "1970-01-01T00:00:00.000Z"},
      {1714555800250, "2024-05-01T09:30:00.250Z"},
      {951868799999, "2000-02-29T23:59:59.999Z"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::IsoUtcTimestamp(system_clock::time_point(milliseconds(c.millisSinceEpoch))), c.expected);
}

}  // namespace
