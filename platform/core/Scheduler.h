#pragma once
// Timers that call a component's routine by name, and the step sequences of a scene.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Sequence.h"

namespace engine {

class Component;
class Time;

/// Game code reaches it through Component (Invoke, StartSequence...); the scene runs it in the
/// frame's timer phase.
class Scheduler {
 public:
  /// Calls `routine` of `owner` at game time `due`, then every `repeatSeconds` (< 0: once).
  void AddTimer(Component& owner, std::string_view routine, double due, double repeatSeconds);
  /// Cancels `owner`'s pending calls of `routine`.
  void CancelTimers(const Component& owner, std::string_view routine);
  /// Cancels every pending call of `owner`.
  void CancelTimers(const Component& owner);
  /// Whether a call of `routine` of `owner` is pending.
  bool HasTimer(const Component& owner, std::string_view routine) const;

  /// Takes the sequence, runs it to its first wait and keeps it if it is not finished.
  void Start(Component& owner, Sequence sequence, const Time& time);
  /// Ends every sequence of `owner`.
  void StopSequences(const Component& owner);

  /// Timers waiting to fire.
  std::size_t timerCount() const { return timers_.size(); }
  /// Sequences waiting to resume.
  std::size_t sequenceCount() const { return sequences_.size(); }

 private:
  friend class Scene;
  /// Fires the timers that are due and resumes the sequences whose wait is over. Work added
  /// while this runs waits for the next call.
  void Tick(const Time& time);
  /// Drops everything a component left behind; called when it is destroyed.
  void Forget(const Component& owner);

  struct Timer {
    Component* owner;
    std::weak_ptr<const void> alive;
    std::string routine;
    double due;
    double repeat;  // < 0: once
    std::uint64_t order;
    bool cancelled = false;
  };
  struct Running {
    Component* owner;
    std::weak_ptr<const void> alive;
    Sequence sequence;
    SequenceWait::Kind waitKind = SequenceWait::Kind::None;
    double until = 0.0;          // game or unscaled seconds, by waitKind
    std::int64_t afterFrame = 0; // next-frame waits: resume in a later frame than this
    bool stopped = false;
  };
  void Suspend(Running& run, const Time& time);
  bool Ready(const Running& run, const Time& time) const;

  std::vector<Timer> timers_;
  std::vector<std::unique_ptr<Running>> sequences_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
