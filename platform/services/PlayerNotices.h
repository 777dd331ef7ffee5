#pragma once
// Short messages for the player that no scene owns, shown over whichever scene runs: that the
// game's progress is no longer being saved, for one. The game posts them; a front end with a
// screen draws the one Showing() returns.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlayerNotices {
 public:
  /// How long a notice stays on screen, in real seconds from the frame it first shows.
  static constexpr double kShowSeconds = 8.0;

  /// Queues `text` (in the player's language, ready to draw) under `topic`. Each topic is told
  /// once per run: posting one that was posted before does nothing.
  void Post(std::string_view topic, std::string text);
  /// The notice to draw at real time `unscaledNow`, empty when none is due. Notices show one
  /// after the other, each for kShowSeconds from the first time it is asked for.
  std::string_view Showing(double unscaledNow);

 private:
  struct Notice {
    std::string text;
    std::optional<double> shownSince;
  };
  std::vector<std::string> topics_;
  std::vector<Notice> waiting_;  // the front one is on screen once asked for
};

}  // namespace engine
