/*
 * Plays the script against the running game, driven by one AfterFrame call per frame. Each call
 * carries on from next_ and runs steps until one answers Later, so several quick steps can finish
 * within one frame while a waiting step keeps its place. started_ holds the clocks and press count
 * of the current step and is cleared when that step ends. The first failure, or the end of the
 * script, sets over_ and asks the engine to quit. GameEnded belongs after the last frame and
 * before failure() is read.
 */
#include "app/PilotRunner.h"

#include <sstream>
#include <variant>

#include "app/PilotAutopilot.h"
#include "app/PilotButtons.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace mt::app {
namespace {

/// Whether `text` reads as the value a key holds, in the kind it holds: an int matches a whole
/// number only ("1700", not "1.7e3"), a float any text of the very same float ("0.10" for 0.1).
bool SameValue(const engine::StoredValue& held, const std::string& text) {
  switch (held.kind) {
    case engine::ValueKind::Int: {
      const auto wanted = ReadNumber<int>(text);
      return wanted && engine::DumpText(*wanted) == held.text;
    }
    case engine::ValueKind::Float: {
      // The parsed number is dumped back to text before comparing, so "0.10" and a held 0.1 meet
      // in the same spelling.
      const auto wanted = ReadNumber<float>(text);
      return wanted && engine::DumpText(*wanted) == held.text;
    }
    case engine::ValueKind::String: return held.text == text;
  }
  return false;
}

// The key takes the kind the script's value carries, which matters later: SameValue judges an
// `expect` by the kind held.
void Write(engine::SaveStore& store, const std::string& key, const engine::SaveValue& value) {
  switch (engine::KindOf(value)) {
    case engine::ValueKind::Int: store.SetInt(key, std::get<int>(value)); break;
    case engine::ValueKind::Float: store.SetFloat(key, std::get<float>(value)); break;
    case engine::ValueKind::String: store.SetString(key, std::get<std::string>(value)); break;
  }
}

// A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
std::string Seconds(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

}  // namespace

PilotRunner::PilotRunner(std::vector<PilotStep> steps) : steps_(std::move(steps)) {}

void PilotRunner::AfterFrame(engine::Engine& engine, const FrameWriter& writer) {
  // A frame that still arrives after Quit must not run a step again or log the end twice.
  if (over_) return;
  while (next_ < steps_.size()) {
    const PilotStep& step = steps_[next_];
    if (!started_) {
      engine::log::Info("pilot step at line ", step.line, " (game time ", engine.time().time(), " s): ", step.source);
      const double now = engine.time().time(), frames = engine.time().unscaledTime();
      // Taken once, on the step's first frame. Both clocks are kept because game time stands still
      // in a paused game while frame time runs on.
      started_ = Started{now, frames, now, frames, engine.time().frameCount(), 0};
    }
    const Outcome outcome = Run(step, engine, writer);
    // started_ stays set, so the next frame goes on measuring from the same start.
    if (outcome == Outcome::Later) return;
    // Cleared before the next step runs, or that step would inherit this one's start time and
    // press count.
    started_.reset();
    if (outcome == Outcome::Failed) {
      failure_ = "pilot: line " + std::to_string(step.line) + ": " + why_;
      over_ = true;
      engine.Quit();
      return;
    }
    ++next_;
  }
  // Reached in the same frame as the last step; an empty list of steps gets here on the first
  // call.
  engine::log::Info("pilot: every step done");
  over_ = true;
  engine.Quit();
}

void PilotRunner::GameEnded() {
  // An earlier failure keeps its own message, and next_ at the end of the list means that every
  // step was done.
  if (failure_ || next_ == steps_.size()) return;
  failure_ = "pilot: line " + std::to_string(steps_[next_].line) + ": the game ended before '" +
             steps_[next_].source + "' was done";
}

PilotRunner::Outcome PilotRunner::Run(const PilotStep& step, engine::Engine& engine, const FrameWriter& writer) {
  switch (step.command) {
    case PilotCommand::Wait: return Wait(step, engine);
    case PilotCommand::Press: return Press(step, engine);
    case PilotCommand::Every: return Every(step, engine);
    case PilotCommand::UntilScene:
      // The index alone is not enough: when scene 2 is about to be loaded again, it already reads
      // 2 although the old scene is still there.
      return Until(step, engine, engine.activeSceneIndex() == step.scene && !engine.hasPendingLoad());
    case PilotCommand::UntilShown: {
      const engine::Scene* scene = engine.activeScene();
      return Until(step, engine, scene && !engine.hasPendingLoad() && scene->Find(step.name));
    }
    case PilotCommand::Toggle: return Toggle(step, engine);
    case PilotCommand::Autopilot: return Autopilot(step, engine);
    case PilotCommand::Set:
      Write(engine.store(), step.name, step.value);
      return Outcome::Done;
    case PilotCommand::Expect: return Expect(step, engine);
    case PilotCommand::See: return See(step, engine);
    case PilotCommand::Screenshot: return Screenshot(step, engine, writer);
  }
  return Fail("a step the pilot does not know");
}

PilotRunner::Outcome PilotRunner::Wait(const PilotStep& step, engine::Engine& engine) {
  // The small slack absorbs rounding in summed frame times: ten steps of 0.1 add up to just under
  // 1, and an exact test would make `wait 1` last a frame longer.
  if (engine.time().time() - started_->gameTime >= step.seconds - 1e-9) return Outcome::Done;
  return StalledClock("wait " + Seconds(step.seconds), engine).value_or(Outcome::Later);
}

// The end is tested before the press, so an interval of 0.5 over 2 seconds presses at 0, 0.5, 1
// and 1.5 but not at 2.
PilotRunner::Outcome PilotRunner::Every(const PilotStep& step, engine::Engine& engine) {
  const double elapsed = engine.time().time() - started_->gameTime;
  if (elapsed >= step.seconds - 1e-9) return Outcome::Done;
  // One press a frame at most, as a finger would; a frame longer than the interval drops presses.
  if (elapsed >= started_->presses * step.interval - 1e-9) {
    if (Press(step, engine) == Outcome::Failed) return Outcome::Failed;
    // Counts the interval slots used up, not the clicks made. With an interval of 0.5 and 1.2
    // seconds elapsed this gives 2 + 1 = 3, so the next press is due at 1.5 and the missed one is
    // not made up.
    started_->presses = int(elapsed / step.interval + 1e-9) + 1;
  }
  return StalledClock("every " + Seconds(step.interval) + " press " + step.name, engine).value_or(Outcome::Later);
}

// Guards the steps that wait on game time, which would never end in a paused game. Returns nothing
// while waiting may go on, and a failure once the game clock has not moved for kStalledClockLimit
// seconds of frame time.
std::optional<PilotRunner::Outcome> PilotRunner::StalledClock(const std::string& what, engine::Engine& engine) {
  const double now = engine.time().time(), frames = engine.time().unscaledTime();
  // Any change counts as movement, even a clock that was set back.
  if (now != started_->lastGameTime) {
    started_->lastGameTime = now;
    started_->lastMoved = frames;
  } else if (frames - started_->lastMoved >= kStalledClockLimit) {
    return Fail(what + ": the game clock stood still for " + Seconds(kStalledClockLimit) + " s (the game is paused)");
  }
  return std::nullopt;
}

// The caller works out `reached` afresh each frame. It is tested before the limit, so a condition
// met on the very last frame still succeeds.
PilotRunner::Outcome PilotRunner::Until(const PilotStep& step, engine::Engine& engine, bool reached) {
  if (reached) return Outcome::Done;
  // The limit runs on frame time, so a paused game still runs out of it.
  if (engine.time().unscaledTime() - started_->frameTime < step.seconds - 1e-9) return Outcome::Later;
  const std::string limit = " after " + Seconds(step.seconds) + " s";
  if (step.command == PilotCommand::UntilScene)
    return Fail("scene " + std::to_string(step.scene) + " not loaded" + limit + " (scene " +
                std::to_string(engine.activeSceneIndex()) + " is)");
  return Fail("'" + step.name + "' not shown" + limit);
}

// Makes a single attempt: a button that is not there yet fails the step, so a script has to wait
// for it first. Every uses this for each of its presses, and a failed one ends the whole step.
PilotRunner::Outcome PilotRunner::Press(const PilotStep& step, engine::Engine& engine) {
  const engine::Scene* scene = engine.activeScene();
  if (!scene) return Fail("press " + step.name + ": no scene is loaded");
  engine::Button* button = ShownButtonCalling(*scene, step.name, step.text);
  if (!button) return Fail(WhyNoButtonCalls(*scene, step.name, step.text));
  // Logged before the click, so this line comes ahead of anything the button's calls log.
  engine::log::Info("pilot presses '", button->gameObject().name(), "'");
  button->Press();
  return Outcome::Done;
}

// Compares the value as it stands in this frame, without waiting for it to change.
PilotRunner::Outcome PilotRunner::Expect(const PilotStep& step, engine::Engine& engine) {
  const auto held = engine.store().Get(step.name);
  if (!held) return Fail("expect " + step.name + " " + step.text + ": the save holds no " + step.name);
  if (SameValue(*held, step.text)) return Outcome::Done;
  return Fail("expect " + step.name + " " + step.text + ": it holds " + engine::KindName(held->kind) + " " + held->text);
}

PilotRunner::Outcome PilotRunner::Toggle(const PilotStep& step, engine::Engine& engine) {
  const engine::Scene* scene = engine.activeScene();
  engine::Toggle* toggle = scene ? ShownToggleNamed(*scene, step.name) : nullptr;
  if (!toggle) return Fail("toggle " + step.name + ": no shown, interactable toggle of that name");
  toggle->SetOn(!toggle->isOn());
  // Reads the state back from the toggle, so the log shows what it was really left at.
  engine::log::Info("pilot turns '", step.name, "' ", toggle->isOn() ? "on" : "off");
  return Outcome::Done;
}

PilotRunner::Outcome PilotRunner::See(const PilotStep& step, engine::Engine& engine) {
  const engine::Scene* scene = engine.activeScene();
  engine::GameObject* object = scene ? scene->Find(step.name) : nullptr;
  const std::string what = "see " + step.name + " " + step.text + ": ";
  if (!object) return Fail(what + "no object of that name is shown");
  const auto* label = object->GetComponent<engine::Text>();
  if (!label) return Fail(what + "'" + step.name + "' has no text");
  // The whole label must match exactly; part of the text is not enough.
  if (label->text == step.text) return Outcome::Done;
  return Fail(what + "it reads '" + label->text + "'");
}

PilotRunner::Outcome PilotRunner::Autopilot(const PilotStep& step, engine::Engine& engine) {
  std::string why;
  // `weapons` separates on and off, which also set the run-wide switch, from `drive`, which takes
  // the current truck only. Switching off cannot fail, so the message below needs no wording for
  // it.
  if (step.weapons ? SwitchAutopilot(engine, step.on, why) : AutopilotDrivesOnly(engine, why)) return Outcome::Done;
  return Fail(std::string(step.weapons ? "autopilot on: " : "autopilot drive: ") + why);
}

PilotRunner::Outcome PilotRunner::Screenshot(const PilotStep& step, engine::Engine& engine, const FrameWriter& writer) {
  if (!writer) return Fail("screenshot: this run draws no frames (no window)");
  // The next frame, so it shows what the steps before it did.
  if (engine.time().frameCount() == started_->frame) return Outcome::Later;
  std::string error;
  if (writer(step.text, error)) return Outcome::Done;
  return Fail("screenshot " + step.text + ": " + error);
}

// Keeps the reason in why_, where AfterFrame picks it up to add the script line, and returns
// Failed so that callers can fail in one statement.
PilotRunner::Outcome PilotRunner::Fail(const std::string& why) {
  why_ = why;
  return Outcome::Failed;
}

}  // namespace mt::app
