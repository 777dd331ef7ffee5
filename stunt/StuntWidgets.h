#pragma once
// Null-safe access to the stunt HUD. A reference the scene left unset is a scene-data fault:
// it is logged and that one widget is skipped, so the rest of a routine (a payout, a saved
// unlock) still happens.
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Component;
class Text;
}  // namespace engine

namespace mt::stunt_ui {

/// Switches a HUD object on or off.
void Show(const engine::Ref<engine::GameObject>& object, bool visible, std::string_view what);
/// Switches the object a widget sits on on or off.
void ShowOwner(engine::Component* widget, bool visible, std::string_view what);
/// Writes a label's text.
void Write(const engine::Ref<engine::Text>& label, std::string text, std::string_view what);

}  // namespace mt::stunt_ui
