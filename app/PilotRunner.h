#pragma once
// Scripted play: runs the steps of a pilot script between the frames of the game, on the
// engine's clocks, so a headless run plays the same journey the same way every time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PilotScript.h"

namespace engine {
class Engine;
}

namespace mt::app {

/// Writes the frame just drawn to a PNG file; false, with the reason, when it cannot. Only a run
/// that draws has one.
using FrameWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;

class PilotRunner {
 public:
  /// How long the game clock may stand still under a `wait` (a paused game) before it fails,
  /// in seconds of frame time.
  static constexpr double kStalledClockLimit = 60.0;

  explicit PilotRunner(std::vector<PilotStep> steps);

  /// Runs the steps that can run now, up to one that has to wait for later frames. Call it
  /// between frames. When the script ends, all done or at a failed step, it asks the engine
  /// to quit. `writer` may be empty (a run without a window).
  void AfterFrame(engine::Engine& engine, const FrameWriter& writer = {});
  /// The run is over: a step still unfinished fails because the game ended first.
  void GameEnded();

  /// Every step is done.
  bool done() const { return !failure_ && next_ == steps_.size(); }
  /// The one line that says which step failed and why ("pilot: line N: ..."), once one has.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  enum class Outcome { Done, Later, Failed };
  /// Where the clocks stood when the current step began, and when the game clock last moved.
  struct Started {
    double gameTime = 0.0;
    double frameTime = 0.0;
    double lastGameTime = 0.0;
    double lastMoved = 0.0;
    std::int64_t frame = 0;
    int presses = 0;  // an `every` step's presses so far
  };

  Outcome Run(const PilotStep& step, engine::Engine& engine, const FrameWriter& writer);
  Outcome Wait(const PilotStep& step, engine::Engine& engine);
  Outcome Until(const PilotStep& step, engine::Engine& engine, bool reached);
  Outcome Press(const PilotStep& step, engine::Engine& engine);
  Outcome Every(const PilotStep& step, engine::Engine& engine);
  /// Fails a timed step whose game clock has stood still too long (a paused game); otherwise
  /// nothing.
  std::optional<Outcome> StalledClock(const std::string& what, engine::Engine& engine);
  Outcome Expect(const PilotStep& step, engine::Engine& engine);
  Outcome See(const PilotStep& step, engine::Engine& engine);
  Outcome Toggle(const PilotStep& step, engine::Engine& engine);
  Outcome Autopilot(const PilotStep& step, engine::Engine& engine);
  Outcome Screenshot(const PilotStep& step, engine::Engine& engine, const FrameWriter& writer);
  Outcome Fail(const std::string& why);

  std::vector<PilotStep> steps_;
  std::size_t next_ = 0;
  std::optional<Started> started_;
  std::string why_;
  std::optional<std::string> failure_;
  bool over_ = false;  // done or failed, and the engine asked to quit
};

}  // namespace mt::app
