#pragma once
// The headless front end: no window, no sound card; frames on the fixed time step, as fast as
// the CPU allows. Tests, benchmarks and the autopilot use it.
#include <functional>
#include <optional>

namespace engine {

class Engine;
class FrameHooks;

struct HeadlessOptions {
  /// Stop after this much game time; without it, run until the game quits.
  std::optional<double> seconds;
  /// Called inside every frame (input before, render after the game's hooks); may be null.
  FrameHooks* hooks = nullptr;
  /// Called after every frame, outside it (it may press buttons, load scenes, quit); may be empty.
  std::function<void(Engine&)> afterFrame = nullptr;
};

/// Runs frames until the game quits, the game time is up or no scene is left to run; returns
/// the frames run.
long RunHeadless(Engine& engine, const HeadlessOptions& options);

}  // namespace engine
