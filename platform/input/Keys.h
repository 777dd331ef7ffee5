#pragma once
// Keyboard keys, named by where they sit rather than what they print: the values are USB HID
// usages (the same numbers SDL calls scancodes), so W-A-S-D stays under the left hand on every
// layout and the front end converts with a cast.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Key : std::uint16_t {
  None = 0,
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num1 = 30, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
  Return = 40, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
  Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
  KeypadEnter = 88, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0,
  LeftCtrl = 224, LeftShift, LeftAlt, LeftGui, RightCtrl, RightShift, RightAlt, RightGui,
};

/// Keys are indexed below this (the HID usage page the front end reports).
inline constexpr int kKeyCodeCount = 512;

/// The key's name as the settings file writes it ("W", "Left Shift", "Up"); empty for a key
/// this table does not name.
std::string_view KeyName(Key key);
/// The key of a name written by KeyName (any letter case); nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
