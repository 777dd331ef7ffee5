/*
 * Looks up widgets for scripted play under the limits a player has: a hidden or greyed-out one is
 * never returned. Buttons are matched by the routine and argument their click calls, toggles by
 * the name of their object. When a button search comes back empty, WhyNoButtonCalls goes over the
 * buttons again and sorts the near misses into the failure line.
 */
#include "app/PilotButtons.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace mt::app {
namespace {

bool Pressable(const engine::Button& button) { return button.interactable && button.isActiveAndEnabled(); }

// Ignores the argument, so that buttons calling the right routine with another argument can be
// reported too.
bool CallsRoutine(const engine::Button& button, const std::string& routine) {
  return std::any_of(button.calls.begin(), button.calls.end(),
                     [&](const engine::ButtonCall& call) { return call.routine == routine; });
}

std::string Call(const std::string& routine, const std::string& argument) {
  return argument.empty() ? routine + " without an argument" : routine + " " + argument;
}

std::string List(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

}  // namespace

engine::Button* ShownButtonCalling(const engine::Scene& scene, const std::string& routine, const std::string& argument) {
  for (engine::Button* button : scene.FindObjectsOfType<engine::Button>())
    if (Pressable(*button) && button->Calls(routine, argument)) return button;
  return nullptr;
}

engine::Toggle* ShownToggleNamed(const engine::Scene& scene, const std::string& name) {
  for (engine::Toggle* toggle : scene.FindObjectsOfType<engine::Toggle>())
    if (toggle->interactable && toggle->isActiveAndEnabled() && toggle->gameObject().name() == name) return toggle;
  return nullptr;
}

std::string WhyNoButtonCalls(const engine::Scene& scene, const std::string& routine, const std::string& argument) {
  std::vector<std::string> hidden, greyed, otherArguments;
  for (engine::Button* button : scene.FindObjectsOfType<engine::Button>(true)) {
    if (!CallsRoutine(*button, routine)) continue;
    const std::string& name = button->gameObject().name();
    if (!button->Calls(routine, argument)) {
      // Only pressable buttons are listed, since the message calls them shown. A button with two
      // such calls adds two entries.
      for (const engine::ButtonCall& call : button->calls)
        if (call.routine == routine && Pressable(*button)) otherArguments.push_back(Call(routine, call.argument));
    } else if (!button->isActiveAndEnabled()) {
      hidden.push_back("'" + name + "'");
    } else {
      // The button makes the exact call and is active, so being not interactable is the one reason
      // left for the search to have passed it over.
      greyed.push_back("'" + name + "'");
    }
  }
  // With a hidden button 'Next' that makes the call and a shown one with argument 2, the line
  // reads "no shown, interactable button calls Load 3; hidden: 'Next'; shown buttons call Load 2".
  std::string why = "no shown, interactable button calls " + Call(routine, argument);
  if (!hidden.empty()) why += "; hidden: " + List(hidden);
  if (!greyed.empty()) why += "; greyed out: " + List(greyed);
  if (!otherArguments.empty()) why += "; shown buttons call " + List(otherArguments);
  return why;
}

}  // namespace mt::app
