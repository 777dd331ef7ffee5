#pragma once
// Finding a button by what its click calls, and a toggle by its name, the way scripted play
// presses one.
#include <string>

namespace engine {
class Button;
class Scene;
class Toggle;
}  // namespace engine

namespace mt::app {

/// The first button of the scene, in creation order, that is shown (active in the hierarchy
/// and enabled), interactable, and whose calls include `routine` with the argument text
/// `argument` (empty: the call without an argument); nullptr when there is none.
engine::Button* ShownButtonCalling(const engine::Scene& scene, const std::string& routine, const std::string& argument);
/// The first toggle of the scene, in creation order, on an object named `name` that is shown and
/// interactable; nullptr when there is none.
engine::Toggle* ShownToggleNamed(const engine::Scene& scene, const std::string& name);
/// Why ShownButtonCalling found nothing, for the failure line: which buttons call the routine
/// but are hidden or greyed out, or call it with other arguments.
std::string WhyNoButtonCalls(const engine::Scene& scene, const std::string& routine, const std::string& argument);

}  // namespace mt::app
