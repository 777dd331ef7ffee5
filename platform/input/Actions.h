#pragma once
// What the player can ask for. Driving actions steer the truck; menu actions move the UI focus.
// The two groups are live at different times (a truck is driven, or a menu or the pause panel
// is up), so the same key may serve one action of each group: the arrows drive in a race and
// move the focus in the garage.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Action : std::uint8_t {
  // Driving.
  Throttle, Brake, SteerLeft, SteerRight, Handbrake, Nitro, Fire, Reset, Pause, GearUp, GearDown,
  // The armed truck's other weapons (Fire is its turret's gun).
  BarrelFire, Missile, GuidedMissile, AutoFire, Shield,
  // Menus.
  MenuUp, MenuDown, MenuLeft, MenuRight, MenuSubmit, MenuBack,
  // The focus to the next / previous widget in reading order (Tab, Shift+Tab, the shoulders).
  MenuNext, MenuPrevious,
  Count
};
inline constexpr int kActionCount = int(Action::Count);

enum class ActionGroup : std::uint8_t { Driving, Menu };

ActionGroup GroupOf(Action action);
/// The action's key in the settings file ("throttle", "steer_left", "menu_back").
std::string_view ActionName(Action action);
std::optional<Action> ActionFromName(std::string_view name);

}  // namespace engine
