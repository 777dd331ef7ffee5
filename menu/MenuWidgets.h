#pragma once
// Small guarded steps on the menu's widgets and saved indices: a reference the scene left unset,
// or a saved index outside its list, is logged once per call and skipped, never a crash.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace mt::menu {

/// Switches a scene object on or off.
void Show(const engine::Ref<engine::GameObject>& object, bool visible, std::string_view what);
/// Switches entry `index` of a list of objects on or off.
void ShowEntry(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index, bool visible,
               std::string_view what);
/// Writes a label.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text, std::string_view what);
/// Sets how much of a filled image shows (a stat bar).
void SetFill(const engine::Ref<engine::Image>& image, float amount, std::string_view what);
/// Greys a button out, or makes it pressable.
void SetInteractable(const engine::Ref<engine::Button>& button, bool on, std::string_view what);

/// `index` when it selects an entry of a list of `count`; otherwise nothing, and the log says why.
std::optional<std::size_t> SavedIndex(int index, std::size_t count, std::string_view what);

/// A number the way the progress texts show it: up to seven significant digits, no trailing
/// zeros (0 -> "0", 100 -> "100", 100/3 -> "33.33333").
std::string ShortNumber(float value);

}  // namespace mt::menu
