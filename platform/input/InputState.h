#pragma once
// The player's input as the game sees it: what the keyboard and the pads hold, mapped through
// the bindings to actions. The front end writes the raw device state (keys, pad buttons and
// axes, pads coming and going); drivers and menus read actions. Headless tests write the raw
// state themselves. One per process: there is one player at one keyboard, whichever scene runs.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Actions.h"
#include "platform/input/Bindings.h"
#include "platform/input/Keys.h"
#include "platform/input/Pad.h"

namespace engine {

/// A rumble the game asked for, waiting for the front end to play it on the pads.
struct RumbleRequest {
  float strength;  // 0..1
  float seconds;
};

class InputState {
 public:
  static InputState& Get();

  /// Back to a fresh start: nothing held, no pads, default bindings and switches.
  void Reset();

  // Settings (the front end keeps them in its settings file).
  const Bindings& bindings() const { return bindings_; }
  void setBindings(const Bindings& bindings);
  void ResetBindings() { setBindings(Bindings::Defaults()); }
  void BindKey(Action action, Key key, std::size_t slot = 0);
  void BindPad(Action action, PadControl control, std::size_t slot = 0);
  /// Stick and trigger travel, 0..0.9, that counts as nothing (worn sticks rest off centre).
  float deadZone() const { return deadZone_; }
  void setDeadZone(float zone);
  bool rumbleEnabled() const { return rumbleEnabled_; }
  void setRumbleEnabled(bool on);
  /// Bumped by every settings change above, so the front end knows to save.
  std::uint32_t settingsVersion() const { return settingsVersion_; }

  // Raw device state, written by the front end (or a test).
  void SetKey(Key key, bool down);
  bool keyDown(Key key) const;
  /// A pad plugged in (or found at start), by the front end's id for it.
  void ConnectPad(int padId);
  /// A pad unplugged: whatever it held is let go.
  void DisconnectPad(int padId);
  bool padConnected(int padId) const;
  int padCount() const { return int(pads_.size()); }
  /// Ignored for a pad that is not connected.
  void SetPadButton(int padId, PadButton button, bool down);
  void SetPadAxis(int padId, PadAxis axis, float value);
  /// The mouse pointer (or the first finger), in window pixels from the top-left.
  void SetPointer(glm::vec2 pixel) { pointer_ = pixel; }
  void SetPointerDown(bool down) { pointerDown_ = down; }
  /// Lets go of every key and pad control (the window lost focus: no key stays stuck down).
  void ReleaseAll();

  // The frame: BeginFrame before the front end feeds this frame's events, Resolve after.
  void BeginFrame();
  void Resolve();

  // Actions, as of the last Resolve.
  /// 0..1: 1 for a held key or button, the travel past the dead zone for an axis.
  float value(Action action) const { return values_[std::size_t(action)]; }
  bool held(Action action) const { return value(action) >= kHeldThreshold; }
  /// Went down in this frame (a tap shorter than a frame counts too).
  bool pressed(Action action) const { return pressedThisFrame_[std::size_t(action)]; }
  /// Presses since the start; a reader ticking at another rate compares it to what it last saw.
  std::uint64_t pressCount(Action action) const { return pressCounts_[std::size_t(action)]; }
  /// -1 full left .. +1 full right.
  float steer() const { return value(Action::SteerRight) - value(Action::SteerLeft); }

  /// Where the pointer is, whether its button (or finger) is down, and how far it moved in
  /// the last frame, in window pixels (y grows downwards).
  glm::vec2 pointer() const { return pointer_; }
  bool pointerDown() const { return pointerDown_; }
  glm::vec2 pointerDelta() const { return pointerDelta_; }

  // Rebinding: the settings panel waits for the next key or pad control that goes down.
  /// Keys gone down since the start, and the last of them.
  std::uint64_t keyDownCount() const { return keyDowns_; }
  Key lastKeyDown() const { return lastKey_; }
  /// Pad buttons pressed, or stick and trigger halves pushed past half way, and the last of them.
  std::uint64_t padDownCount() const { return padDowns_; }
  PadControl lastPadDown() const { return lastPad_; }
  /// While set, the keys and pad belong to a rebinding: the front end moves no focus and goes
  /// back nowhere with them.
  bool capturing() const { return capturing_; }
  void setCapturing(bool on) { capturing_ = on; }

  // Rumble: the game asks, the front end plays it (nothing happens while rumble is off).
  void RequestRumble(float strength, float seconds);
  /// The strongest request since the last call, if any.
  std::optional<RumbleRequest> TakeRumble();

  static constexpr float kHeldThreshold = 0.5f;

 private:
  struct Pad {
    int id;
    std::bitset<kPadButtonCount> buttons;
    std::array<float, kPadAxisCount> axes{};
  };
  Pad* FindPad(int padId);
  const Pad* FindPad(int padId) const;
  float PadValue(const PadControl& control) const;
  float ComputeValue(Action action) const;
  /// A key or button bound to `action` goes down: a press, unless something else holds the action.
  void MarkPress(Action action);
  void SettingsChanged() { ++settingsVersion_; }

  Bindings bindings_ = Bindings::Defaults();
  float deadZone_ = 0.2f;
  bool rumbleEnabled_ = true;
  std::uint32_t settingsVersion_ = 0;

  std::bitset<kKeyCodeCount> keys_;
  std::vector<Pad> pads_;

  std::array<float, kActionCount> values_{};
  std::array<bool, kActionCount> pressedThisFrame_{};
  std::array<bool, kActionCount> pendingPress_{};
  std::array<std::uint64_t, kActionCount> pressCounts_{};
  std::optional<RumbleRequest> rumble_;

  std::uint64_t keyDowns_ = 0, padDowns_ = 0;
  Key lastKey_ = Key::None;
  PadControl lastPad_;
  bool capturing_ = false;

  glm::vec2 pointer_{0.0f}, pointerAtFrameStart_{0.0f}, pointerDelta_{0.0f};
  bool pointerDown_ = false;
};

}  // namespace engine
