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

class Scheduler {
 public:
  void AddTimer(Component& owner, std::string_view routine, double due, double repeatSeconds);
  void CancelTimers(const Component& owner, std::string_view routine);
  void CancelTimers(const Component& owner);
  bool HasTimer(const Component& owner, std::string_view routine) const;

  /// Takes the sequence, runs it to its first wait and keeps it if it is not finished.
  void Start(Component& owner, Sequence sequence, const Time& time);
  void StopSequences(const Component& owner);

  /// Fires the timers that are due and resumes the sequences whose wait is over. Work added
  /// while this runs waits for the next call.
  void Tick(const Time& time);
  /// Drops everything a component left behind; called when it is destroyed.
  void Forget(const Component& owner);

  std::size_t timerCount() const { return timers_.size(); }
  std::size_t sequenceCount() const { return sequences_.size(); }

 private:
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
