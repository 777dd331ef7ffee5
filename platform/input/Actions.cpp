/*
 * Maps actions to their settings names and back, and sorts them into groups, all by position in
 * the Action enum.
 */
#include "platform/input/Actions.h"

#include <array>

namespace engine {
namespace {

// Indexed by Action value, so the order must follow the enum; a new action needs its name at the
// same place.
constexpr std::array<std::string_view, kActionCount> kNames{
    "throttle", "brake",   "steer_left", "steer_right", "handbrake",  "nitro",      "fire",     "reset", "pause",
    "gear_up",  "gear_down", "barrel_fire", "missile", "guided_missile", "auto_fire", "shield", "menu_up",  "menu_down",   "menu_left",  "menu_right", "menu_submit", "menu_back",
    "menu_next", "menu_previous"};

}  // namespace

// Relies on the menu actions standing last in the enum.
ActionGroup GroupOf(Action action) { return action >= Action::MenuUp ? ActionGroup::Menu : ActionGroup::Driving; }

std::string_view ActionName(Action action) {
  const auto i = std::size_t(action);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

std::optional<Action> ActionFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return Action(i);
  return std::nullopt;
}

}  // namespace engine
