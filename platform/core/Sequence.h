#pragma once
// Step sequences: C++20 coroutines that a component runs over several frames.
//
//   engine::Sequence GManger::waitandrun() {
//     ...;  co_await engine::WaitSeconds(1.5f);
//     ...;  co_await engine::NextFrame();
//   }
//   StartSequence(waitandrun());
//
// A sequence runs at once up to its first wait; the scene's scheduler resumes it when the wait is
// over. Game-time waits and next-frame waits hold while the time scale is 0; unscaled waits do
// not. When the component's object is destroyed the coroutine frame is destroyed unresumed.
#include <coroutine>
#include <utility>

namespace engine {

/// What a suspended sequence waits for; the scheduler turns the relative amount into a deadline.
struct SequenceWait {
  enum class Kind { None, GameSeconds, UnscaledSeconds, NextFrame };
  Kind kind = Kind::None;
  double seconds = 0.0;
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  /// Holds a coroutine (a default-made or moved-from one holds none).
  bool valid() const { return static_cast<bool>(handle_); }
  /// Ran to its end, or holds none.
  bool done() const { return !handle_ || handle_.done(); }
  /// Runs the sequence up to its next wait (or its end).
  void resume() {
    if (!done()) handle_.resume();
  }
  /// The wait it is suspended on; reading clears it.
  SequenceWait takeWait() { return std::exchange(handle_.promise().wait, {}); }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// The awaitable of the three waits below.
class SequenceAwaiter {
 public:
  SequenceAwaiter(SequenceWait::Kind kind, double seconds) : wait_{kind, seconds} {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = wait_; }
  void await_resume() const noexcept {}

 private:
  SequenceWait wait_;
};

/// Waits `seconds` of game time (held while the game is paused).
inline SequenceAwaiter WaitSeconds(double seconds) { return {SequenceWait::Kind::GameSeconds, seconds}; }
/// Waits `seconds` of real time, whatever the time scale.
inline SequenceAwaiter WaitUnscaledSeconds(double seconds) {
  return {SequenceWait::Kind::UnscaledSeconds, seconds};
}
/// Waits until the next frame in which game time runs.
inline SequenceAwaiter NextFrame() { return {SequenceWait::Kind::NextFrame, 0.0}; }

}  // namespace engine
