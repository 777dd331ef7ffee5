#pragma once
// What the HUD files' buttons, toggles and sliders call. A routine without an argument is
// called by name on the gameplay manager (it must define it); routines that take an argument
// and the sound sliders are listed here, with their types.
#include <functional>

#include "content/common/JsonData.h"

namespace mt {
class GManger;
class AudioManager;
}  // namespace mt

namespace mt::content {

/// The calls of a button's "onClick" (a routine name, or {"call": name, "arg": value}, or a
/// list of those), as one handler. Unknown routines are a ContentError naming file and key.
std::function<void()> ButtonAction(const JsonNode& action, GManger& gm);
/// A toggle's "onChange": a routine of the manager, which reads the toggle itself.
std::function<void(bool)> ToggleAction(const JsonNode& action, GManger& gm);
/// A slider's "onChange": "Set_Sound" or "Set_bgvolume" of the sound manager.
std::function<void(float)> SliderAction(const JsonNode& action, AudioManager& audio);

}  // namespace mt::content
