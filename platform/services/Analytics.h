#pragma once
// The analytics hook: the usage events the game reports (a level started, won, lost, a nitro
// press...). They stay on this machine: each one is appended, with the time it happened, to a
// log the player can read, and nothing is ever sent anywhere.
//
// One hook per scene, made on first use: scene.System<engine::Analytics>().Send("...").
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Scene.h"

namespace engine {

class Analytics : public SceneSystem {
 public:
  /// How many of the latest events stay readable in memory.
  static constexpr std::size_t kRecentEvents = 64;

  explicit Analytics(Scene& scene);

  /// $XDG_STATE_HOME/monster-truck/analytics.log, or ~/.local/state/... when unset.
  static std::filesystem::path DefaultFile();

  /// Records one event: a line "<UTC time, ISO 8601> <event>" in the log, and in memory. A log
  /// that cannot be written costs one warning per hook; the event is still kept in memory.
  void Send(std::string_view event);

  /// The latest events sent through this hook, oldest first.
  const std::deque<std::string>& recent() const { return recent_; }
  /// Where events are appended; an empty path keeps them in memory only.
  void setFile(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }

 private:
  bool Append(const std::string& event) const;

  std::filesystem::path file_;
  std::deque<std::string> recent_;
  bool warned_ = false;
};

/// The time `t` as ISO 8601 UTC with milliseconds, for example 2024-05-01T09:30:00.250Z.
std::string IsoUtcTimestamp(std::chrono::system_clock::time_point t);

}  // namespace engine
