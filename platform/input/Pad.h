#pragma once
// Game pad buttons and axes, in the order SDL's game-controller layer numbers them (an
// Xbox-style pad: A bottom, B right), and one bindable control: a button or one half of an axis.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PadButton : std::uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight,
  Count
};

/// Sticks read -1..1 (X right, Y down, as pads report them); triggers 0..1.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int kPadButtonCount = int(PadButton::Count);
inline constexpr int kPadAxisCount = int(PadAxis::Count);

/// A button, or the positive or negative half of an axis (a trigger is its positive half).
struct PadControl {
  enum class Kind : std::uint8_t { Button, AxisPositive, AxisNegative };
  Kind kind = Kind::Button;
  std::uint8_t index = 0;

  static PadControl Of(PadButton b) { return {Kind::Button, std::uint8_t(b)}; }
  static PadControl Plus(PadAxis a) { return {Kind::AxisPositive, std::uint8_t(a)}; }
  static PadControl Minus(PadAxis a) { return {Kind::AxisNegative, std::uint8_t(a)}; }
  friend bool operator==(const PadControl&, const PadControl&) = default;
};

/// "A", "DPadLeft", "LeftX-", "LeftX+", "RightTrigger" (triggers have no sign).
std::string PadControlName(PadControl control);
std::optional<PadControl> PadControlFromName(std::string_view name);

}  // namespace engine
