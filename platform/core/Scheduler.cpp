/*
 * Keeps timers and step sequences for components and runs the due ones on each Tick. A timer calls
 * a routine by name; a sequence runs to its next wait, which Suspend turns into a time or frame
 * number for Ready to test. Cancelling and stopping only set flags, and Tick erases flagged
 * entries after each pass, so indices hold meanwhile. Forget erases at once, so it must not be
 * called from inside a Tick.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  // Game code does not throw; a sequence that does anyway ends here instead of taking the frame
  // loop down with it.
  log::Error("a step sequence ended with an exception");
}

void Scheduler::AddTimer(Component& owner, std::string_view routine, double due, double repeatSeconds) {
  timers_.push_back({&owner, owner.LifetimeToken(), std::string(routine), due, repeatSeconds, nextOrder_++});
}

void Scheduler::CancelTimers(const Component& owner, std::string_view routine) {
  for (Timer& t : timers_)
    if (t.owner == &owner && t.routine == routine) t.cancelled = true;
}

void Scheduler::CancelTimers(const Component& owner) {
  for (Timer& t : timers_)
    if (t.owner == &owner) t.cancelled = true;
}

bool Scheduler::HasTimer(const Component& owner, std::string_view routine) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    return !t.cancelled && t.owner == &owner && t.routine == routine;
  });
}

void Scheduler::Start(Component& owner, Sequence sequence, const Time& time) {
  if (!sequence.valid()) return;
  // Held by pointer so that a running sequence can start another: sequences_ may reallocate, but
  // the Running that Tick refers to stays put.
  auto run = std::make_unique<Running>(Running{&owner, owner.LifetimeToken(), std::move(sequence)});
  // The first stretch runs right here, up to the first wait; a sequence that finishes in it is
  // never stored.
  run->sequence.resume();
  if (run->sequence.done()) return;
  Suspend(*run, time);
  sequences_.push_back(std::move(run));
}

void Scheduler::StopSequences(const Component& owner) {
  for (auto& run : sequences_)
    if (run->owner == &owner) run->stopped = true;
}

void Scheduler::Suspend(Running& run, const Time& time) {
  const SequenceWait wait = run.sequence.takeWait();
  run.waitKind = wait.kind;
  run.afterFrame = time.frameCount();
  switch (wait.kind) {
    case SequenceWait::Kind::GameSeconds: run.until = time.time() + wait.seconds; break;
    case SequenceWait::Kind::UnscaledSeconds: run.until = time.unscaledTime() + wait.seconds; break;
    case SequenceWait::Kind::NextFrame:
    case SequenceWait::Kind::None: run.until = 0.0; break;
  }
}

bool Scheduler::Ready(const Running& run, const Time& time) const {
  switch (run.waitKind) {
    case SequenceWait::Kind::GameSeconds: return time.time() >= run.until - 1e-9;
    case SequenceWait::Kind::UnscaledSeconds: return time.unscaledTime() >= run.until - 1e-9;
    case SequenceWait::Kind::NextFrame:
    // A sequence suspended in frame 10 resumes in frame 11 at the earliest, and not while the time
    // scale is 0.
    case SequenceWait::Kind::None: return time.frameCount() > run.afterFrame && time.timeScale() > 0.0f;
  }
  return false;
}

void Scheduler::Tick(const Time& time) {
  // Timers, in the order they fall due; a routine may add or cancel timers as it runs.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < timers_.size(); ++i)
    if (!timers_[i].cancelled && timers_[i].due <= time.time() + 1e-9) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    return timers_[a].due != timers_[b].due ? timers_[a].due < timers_[b].due : timers_[a].order < timers_[b].order;
  });
  for (std::size_t i : due) {
    // Checked again because a routine earlier in this pass may have cancelled this timer.
    if (timers_[i].cancelled || timers_[i].alive.expired()) continue;
    Component* owner = timers_[i].owner;
    const std::string routine = timers_[i].routine;
    // Counted from the old due time, so late ticks cause no drift: due 2.0 with repeat 0.5 becomes
    // 2.5 even when run at 2.1. A negative repeat means one shot. Updating before the call lets
    // the routine see its one-shot timer as gone and add it anew.
    if (timers_[i].repeat >= 0) timers_[i].due += std::max(timers_[i].repeat, 1e-4);
    else timers_[i].cancelled = true;
    owner->CallRoutine(routine);  // may push_back into timers_: index access only from here on
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled || t.alive.expired(); });

  // Sequences started during this pass wait for the next one.
  const std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& run = *sequences_[i];
    if (run.stopped || run.alive.expired() || !Ready(run, time)) continue;
    run.sequence.resume();
    if (run.sequence.done()) run.stopped = true;
    else Suspend(run, time);
  }
  std::erase_if(sequences_, [](const auto& run) { return run->stopped || run->alive.expired(); });
}

void Scheduler::Forget(const Component& owner) {
  std::erase_if(timers_, [&](const Timer& t) { return t.owner == &owner; });
  std::erase_if(sequences_, [&](const auto& run) { return run->owner == &owner; });
}

}  // namespace engine
