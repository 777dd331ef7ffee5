/*
 * Switches HUD objects and writes labels through references that may be unset, logging the
 * caller's name for the missing one instead of dereferencing null.
 */
#include "stunt/StuntWidgets.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"

namespace mt::stunt_ui {

void Show(const engine::Ref<engine::GameObject>& object, bool visible, std::string_view what) {
  if (object) object->SetActive(visible);
  else engine::log::Warn("Stunt_gManager: the HUD object '", what, "' is not set");
}

// Takes the base component pointer, so one function serves different widget types.
void ShowOwner(engine::Component* widget, bool visible, std::string_view what) {
  if (widget) widget->gameObject().SetActive(visible);
  else engine::log::Warn("Stunt_gManager: the HUD widget '", what, "' is not set");
}

void Write(const engine::Ref<engine::Text>& label, std::string text, std::string_view what) {
  if (label) label->text = std::move(text);
  else engine::log::Warn("Stunt_gManager: the label '", what, "' is not set");
}

}  // namespace mt::stunt_ui
