/*
 * Converts a pad control to text and back through two name tables indexed by the enum values. Both
 * directions share the tables and the sign rule, so a non-empty name from PadControlName parses
 * back to the same control. Matching is case-sensitive.
 */
#include "platform/input/Pad.h"

#include <array>

namespace engine {
namespace {

// The order must follow PadButton, since the enum value is the index. A table one name short would
// still compile with an empty last entry, and an empty string would then parse as that button.
constexpr std::array<std::string_view, kPadButtonCount> kButtonNames{
    "A",         "B",          "X",            "Y",             "Back",   "Guide",    "Start",    "LeftStick",
    "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
constexpr std::array<std::string_view, kPadAxisCount> kAxisNames{"LeftX",  "LeftY",       "RightX",
                                                                 "RightY", "LeftTrigger", "RightTrigger"};

bool IsTrigger(std::uint8_t axis) {
  return axis == std::uint8_t(PadAxis::LeftTrigger) || axis == std::uint8_t(PadAxis::RightTrigger);
}

}  // namespace

std::string PadControlName(PadControl control) {
  switch (control.kind) {
    case PadControl::Kind::Button:
      return control.index < kPadButtonCount ? std::string(kButtonNames[control.index]) : std::string();
    case PadControl::Kind::AxisPositive:
    case PadControl::Kind::AxisNegative: {
      if (control.index >= kPadAxisCount) return {};
      std::string name(kAxisNames[control.index]);
      // A trigger has no negative half, so asking for one gives an empty name.
      if (IsTrigger(control.index)) return control.kind == PadControl::Kind::AxisPositive ? name : std::string();
      return name + (control.kind == PadControl::Kind::AxisPositive ? "+" : "-");
    }
  }
  return {};
}

std::optional<PadControl> PadControlFromName(std::string_view name) {
  for (std::size_t i = 0; i < kButtonNames.size(); ++i)
    if (kButtonNames[i] == name) return PadControl{PadControl::Kind::Button, std::uint8_t(i)};
  for (std::size_t i = 0; i < kAxisNames.size(); ++i) {
    const auto axis = std::uint8_t(i);
    if (IsTrigger(axis) && name == kAxisNames[i]) return PadControl{PadControl::Kind::AxisPositive, axis};
    // Exactly one character may follow a stick axis name: "LeftX+" is 5 + 1 long and goes on to
    // the sign check, while "LeftX" and "LeftX+-" are rejected.
    if (IsTrigger(axis) || name.size() != kAxisNames[i].size() + 1 || !name.starts_with(kAxisNames[i])) continue;
    if (name.back() == '+') return PadControl{PadControl::Kind::AxisPositive, axis};
    if (name.back() == '-') return PadControl{PadControl::Kind::AxisNegative, axis};
  }
  return std::nullopt;
}

}  // namespace engine
