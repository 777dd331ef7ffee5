#pragma once
// Which keys and pad controls trigger each action. The defaults suit both hands on the keyboard
// (arrows or W-A-S-D to drive; nitro on Left Shift and fire on Left Ctrl or F, on separate rows
// of the key matrix so they register together with the steering keys; the other weapons on
// G, C, V, T and H, in reach of the left hand) and an Xbox-style pad (weapons on the shoulders,
// the stick clicks and Back).
#include <array>
#include <string>
#include <vector>

#include "platform/input/Actions.h"
#include "platform/input/Keys.h"
#include "platform/input/Pad.h"

namespace engine {

class Bindings {
 public:
  static Bindings Defaults();

  const std::vector<Key>& keys(Action action) const { return keys_[std::size_t(action)]; }
  const std::vector<PadControl>& pad(Action action) const { return pad_[std::size_t(action)]; }
  /// What a hint on the screen calls the action's binding: its first key, else its first pad
  /// control; empty when nothing triggers the action.
  std::string HintName(Action action) const;

  /// Rebinds: `key` becomes the action's binding number `slot` (appended when `slot` is past the
  /// end). The key leaves every other action of the same group, so one key never asks for two
  /// driving actions at once.
  void BindKey(Action action, Key key, std::size_t slot = 0);
  void BindPad(Action action, PadControl control, std::size_t slot = 0);
  /// Replaces all of an action's bindings (the settings file); other actions keep theirs.
  void SetKeys(Action action, std::vector<Key> keys);
  void SetPad(Action action, std::vector<PadControl> controls);
  /// Takes a binding away from an action.
  void UnbindKey(Action action, Key key);
  void UnbindPad(Action action, PadControl control);

  friend bool operator==(const Bindings&, const Bindings&) = default;

 private:
  std::array<std::vector<Key>, kActionCount> keys_;
  std::array<std::vector<PadControl>, kActionCount> pad_;
};

}  // namespace engine
