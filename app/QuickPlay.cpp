/*
 * Reads the --play and --location texts and writes the chosen event into the save store. Both play
 * parsers give a mode, a zero-based level and, for xtreme events, a phase; on bad input they
 * return nothing and set the error text. The result then decides which scene to load and which
 * keys are saved.
 */
#include "app/QuickPlay.h"

#include <array>
#include <charconv>

#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"

namespace mt::app {
namespace {

// Accepts only a whole integer that fits: "", "3x" and an overflowing number give nothing. A minus
// sign is read, so callers check the range.
std::optional<int> ParseIndex(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

constexpr std::array<std::string_view, 6> kLocations = {"suburb", "snow", "desert", "autumn", "rain", "night"};

}  // namespace

namespace {

/// The mode and the levels of one kind of event --play names.
struct PlayKind {
  std::string_view name;
  std::string_view mode;
  int first, last;
  bool phased;  // xtreme events name their half
};

// Turns counts into an inclusive range: 10 race levels give 0 to 9, and 0 levels give a last of
// -1, which refuses every index. The name is a view into the caller's text and must not outlive
// it.
std::optional<PlayKind> KindOf(std::string_view name, const PlayableLevels& levels) {
  if (name == "race") return PlayKind{name, keys::kModeRace, 0, levels.race - 1, false};
  if (name == "combat") return PlayKind{name, keys::kModeCombat, levels.combatFirst, levels.combatLast, false};
  if (name == "xtreme") return PlayKind{name, keys::kModeXtreme, 0, levels.xtreme - 1, true};
  return std::nullopt;
}

}  // namespace

std::optional<QuickPlay> ParsePlay(const std::string& text, const PlayableLevels& levels, std::string& error) {
  const std::string_view all = text;
  const auto first = all.find(':');
  // Text without a colon, such as "race", has no kind and gets the usage message.
  const auto kind = first == std::string_view::npos ? std::nullopt : KindOf(all.substr(0, first), levels);
  if (!kind) {
    error = "--play takes race:N, combat:N, xtreme:N:qualify or xtreme:N:race, not '" + text + "'";
    return std::nullopt;
  }
  std::string_view rest = all.substr(first + 1);
  const auto second = rest.find(':');
  // For "xtreme:2:race" the rest is "2:race" and the index is read from "2". Without a second
  // colon, substr takes the whole rest.
  const auto index = ParseIndex(rest.substr(0, second));
  if (!index || *index < kind->first || *index > kind->last) {
    error = "--play " + text + ": the " + std::string(kind->name) + " level must be a number from " +
            std::to_string(kind->first) + " to " + std::to_string(kind->last);
    return std::nullopt;
  }
  QuickPlay play{std::string(kind->mode), *index, ""};
  if (!kind->phased) {
    // Any second colon is refused here, even with nothing after it, as in "race:3:".
    if (second == std::string_view::npos) return play;
    error = "--play " + std::string(kind->name) + ":N takes no phase, got '" + text + "'";
    return std::nullopt;
  }
  // A missing phase becomes empty text and fails the test below like a wrong one.
  const std::string_view phase = second == std::string_view::npos ? "" : rest.substr(second + 1);
  if (phase != "qualify" && phase != "race") {
    error = "--play " + text + ": an xtreme event is xtreme:N:qualify or xtreme:N:race";
    return std::nullopt;
  }
  play.xtremePhase = std::string(phase == "qualify" ? keys::kXtremeQualify : keys::kXtremeRace);
  return play;
}

std::optional<QuickPlay> ParseStuntPlay(const std::string& text, int stuntCourses, std::string& error) {
  const std::string_view all = text;
  const auto number = all.starts_with("stunt:") ? ParseIndex(all.substr(6)) : std::nullopt;
  if (!number || *number < 1 || *number > stuntCourses) {
    error = "--play " + text + ": a stunt course is stunt:N with N from 1 to " + std::to_string(stuntCourses);
    return std::nullopt;
  }
  // Courses are numbered from 1 but levels from 0, so "stunt:3" gives level 2.
  return QuickPlay{std::string(keys::kModeStunt), *number - 1, ""};
}

int QuickPlayScene(const QuickPlay& play) { return play.mode == keys::kModeStunt ? kSceneStunt : kSceneGameplay; }

std::optional<int> ParseLocation(const std::string& text, std::string& error) {
  for (std::size_t i = 0; i < kLocations.size(); ++i)
    if (text == kLocations[i]) return int(i);
  // Names are tried first, then the number: "snow" and "1" both give 1.
  if (auto index = ParseIndex(text); index && *index >= 0 && *index < int(kLocations.size())) return index;
  error = "--location takes suburb, snow, desert, autumn, rain, night or 0-5, not '" + text + "'";
  return std::nullopt;
}

void WriteQuickPlayKeys(const QuickPlay& play, engine::SaveStore& store) {
  store.SetString(keys::kRace, play.mode);
  store.SetInt(keys::kCurrentLevel, play.level);
  // Without a phase the stored phase key is left as it was, not cleared.
  if (!play.xtremePhase.empty()) store.SetString(keys::kXtremeMode, play.xtremePhase);
}

}  // namespace mt::app
