/*
 * Turns raw key, pad and pointer state into action values and presses. The setters store device
 * state as events arrive, and a key or button going down may leave a pending press through
 * MarkPress. Resolve then computes the values from the bindings and turns pending marks, and rises
 * past the held threshold, into presses. Binding edits pass through setBindings, so the settings
 * version moves only on a real change.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

InputState& InputState::Get() {
  static InputState state;
  return state;
}

// Counters and the settings version return to zero too, so a reader that remembers an earlier
// count must start afresh.
void InputState::Reset() { *this = InputState(); }

void InputState::setBindings(const Bindings& bindings) {
  if (bindings == bindings_) return;
  bindings_ = bindings;
  SettingsChanged();
}

void InputState::BindKey(Action action, Key key, std::size_t slot) {
  // Edits a copy so that setBindings can compare old with new; rebinding a key to where it already
  // is bumps no version.
  Bindings changed = bindings_;
  changed.BindKey(action, key, slot);
  setBindings(changed);
}

void InputState::BindPad(Action action, PadControl control, std::size_t slot) {
  Bindings changed = bindings_;
  changed.BindPad(action, control, slot);
  setBindings(changed);
}

void InputState::setDeadZone(float zone) {
  // The 0.9 ceiling keeps the divisor 1 - deadZone_ in PadValue well above zero; NaN and infinity
  // become 0.
  zone = std::clamp(std::isfinite(zone) ? zone : 0.0f, 0.0f, 0.9f);
  if (zone == deadZone_) return;
  deadZone_ = zone;
  SettingsChanged();
}

void InputState::setRumbleEnabled(bool on) {
  if (on == rumbleEnabled_) return;
  rumbleEnabled_ = on;
  if (!on) rumble_.reset();
  SettingsChanged();
}

// The mark stays until Resolve, so a key that goes down and up between two Resolves still counts
// as a press.
void InputState::MarkPress(Action action) {
  // Called before the key or button is set down: whatever holds the action now is something else.
  if (ComputeValue(action) < kHeldThreshold) pendingPress_[std::size_t(action)] = true;
}

void InputState::SetKey(Key key, bool down) {
  const auto code = std::size_t(key);
  if (code == 0 || code >= keys_.size()) return;
  // Only the change from up to down counts; repeated down events for a held key add nothing.
  if (down && !keys_[code]) {
    ++keyDowns_;
    lastKey_ = key;
    for (int a = 0; a < kActionCount; ++a) {
      const auto& bound = bindings_.keys(Action(a));
      if (std::find(bound.begin(), bound.end(), key) != bound.end()) MarkPress(Action(a));
    }
  }
  // Must come after MarkPress: with the key already set, ComputeValue would return 1 and no press
  // would be marked.
  keys_[code] = down;
}

bool InputState::keyDown(Key key) const {
  const auto code = std::size_t(key);
  return code < keys_.size() && keys_[code];
}

InputState::Pad* InputState::FindPad(int padId) {
  for (auto& pad : pads_)
    if (pad.id == padId) return &pad;
  return nullptr;
}

const InputState::Pad* InputState::FindPad(int padId) const {
  return const_cast<InputState*>(this)->FindPad(padId);
}

void InputState::ConnectPad(int padId) {
  if (!FindPad(padId)) pads_.push_back(Pad{padId, {}, {}});
}

void InputState::DisconnectPad(int padId) {
  pads_.erase(std::remove_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == padId; }), pads_.end());
}

bool InputState::padConnected(int padId) const { return FindPad(padId) != nullptr; }

void InputState::SetPadButton(int padId, PadButton button, bool down) {
  Pad* pad = FindPad(padId);
  const auto index = std::size_t(button);
  if (!pad || index >= pad->buttons.size()) return;
  if (down && !pad->buttons[index]) {
    const PadControl control = PadControl::Of(button);
    ++padDowns_;
    lastPad_ = control;
    for (int a = 0; a < kActionCount; ++a) {
      const auto& bound = bindings_.pad(Action(a));
      if (std::find(bound.begin(), bound.end(), control) != bound.end()) MarkPress(Action(a));
    }
  }
  pad->buttons[index] = down;
}

void InputState::SetPadAxis(int padId, PadAxis axis, float value) {
  Pad* pad = FindPad(padId);
  const auto index = std::size_t(axis);
  if (!pad || index >= pad->axes.size()) return;
  const float before = pad->axes[index];
  pad->axes[index] = std::clamp(std::isfinite(value) ? value : 0.0f, -1.0f, 1.0f);
  // A stick or trigger pushed past half way counts as a control going down, for rebinding.
  const float now = pad->axes[index];
  // Uses raw travel, before the dead zone. Going from 0.3 to 0.6 counts, 0.6 to 0.8 does not, and
  // a jump from 0.7 to -0.7 does, as the other half of the axis.
  if (std::abs(now) >= kHeldThreshold && (std::abs(before) < kHeldThreshold || (before > 0) != (now > 0))) {
    ++padDowns_;
    lastPad_ = now > 0 ? PadControl::Plus(axis) : PadControl::Minus(axis);
  }
}

// Action values keep their last result until the next Resolve.
void InputState::ReleaseAll() {
  keys_.reset();
  pointerDown_ = false;
  for (auto& pad : pads_) {
    pad.buttons.reset();
    pad.axes.fill(0.0f);
  }
}

void InputState::BeginFrame() {
  pressedThisFrame_.fill(false);
  pointerAtFrameStart_ = pointer_;
}

float InputState::PadValue(const PadControl& control) const {
  float best = 0.0f;
  for (const auto& pad : pads_) {
    if (control.kind == PadControl::Kind::Button) {
      if (control.index < pad.buttons.size() && pad.buttons[control.index]) return 1.0f;
      continue;
    }
    if (control.index >= pad.axes.size()) continue;
    const float raw = pad.axes[control.index];
    const float travel = control.kind == PadControl::Kind::AxisPositive ? raw : -raw;
    if (travel <= deadZone_) continue;
    // Rescales so that travel starts from 0 at the edge of the dead zone and still reaches 1: with
    // a zone of 0.2, travel of 0.8 gives 0.6 / 0.8 = 0.75.
    best = std::max(best, (travel - deadZone_) / (1.0f - deadZone_));
  }
  return best;
}

float InputState::ComputeValue(Action action) const {
  for (Key key : bindings_.keys(action))
    if (keyDown(key)) return 1.0f;
  float best = 0.0f;
  for (const PadControl& control : bindings_.pad(action)) best = std::max(best, PadValue(control));
  return std::min(best, 1.0f);
}

void InputState::Resolve() {
  pointerDelta_ = pointer_ - pointerAtFrameStart_;
  for (int a = 0; a < kActionCount; ++a) {
    const auto i = std::size_t(a);
    // Read before values_ is overwritten, because held() looks at the stored value from the last
    // Resolve.
    const bool wasHeld = held(Action(a));
    values_[i] = ComputeValue(Action(a));
    // The second test catches axes, for which SetPadAxis marks nothing. However many taps fell in
    // the frame, the count rises by one.
    if (pendingPress_[i] || (held(Action(a)) && !wasHeld)) {
      pressedThisFrame_[i] = true;
      ++pressCounts_[i];
    }
    pendingPress_[i] = false;
  }
}

void InputState::RequestRumble(float strength, float seconds) {
  // Written as negated comparisons so that NaN is turned away along with zero and negative
  // numbers.
  if (!rumbleEnabled_ || !(strength > 0.0f) || !(seconds > 0.0f)) return;
  strength = std::min(strength, 1.0f);
  seconds = std::min(seconds, 5.0f);
  // A stronger request replaces both fields; a weaker or equal one can only lengthen the wait. 0.8
  // for 0.2 s followed by 0.3 for 1 s becomes 0.8 for 1 s.
  if (!rumble_ || strength > rumble_->strength) rumble_ = RumbleRequest{strength, seconds};
  else rumble_->seconds = std::max(rumble_->seconds, seconds);
}

std::optional<RumbleRequest> InputState::TakeRumble() { return std::exchange(rumble_, std::nullopt); }

}  // namespace engine
