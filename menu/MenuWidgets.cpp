/*
 * Wraps single widget changes so that an unset reference ends in a warning carrying the caller's
 * label for it, and the caller simply carries on. Nothing is returned to tell a skipped change
 * from a done one; only SavedIndex reports failure, through an empty optional.
 */
#include "menu/MenuWidgets.h"

#include <cstdio>

#include "platform/core/Log.h"

namespace mt::menu {

void Show(const engine::Ref<engine::GameObject>& object, bool visible, std::string_view what) {
  if (engine::GameObject* o = object.get()) o->SetActive(visible);
  else engine::log::Warn("menu: ", what, " is not set on the scene");
}

// Checks only the range; an entry that exists but is unset is reported by Show.
void ShowEntry(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index, bool visible,
               std::string_view what) {
  if (index < list.size()) Show(list[index], visible, what);
  else engine::log::Warn("menu: ", what, " has no entry ", index);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text, std::string_view what) {
  if (engine::Text* t = label.get()) t->text = text;
  else engine::log::Warn("menu: label ", what, " is not set on the scene");
}

void SetFill(const engine::Ref<engine::Image>& image, float amount, std::string_view what) {
  if (engine::Image* i = image.get()) i->fillAmount = amount;
  else engine::log::Warn("menu: bar ", what, " is not set on the scene");
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on, std::string_view what) {
  if (engine::Button* b = button.get()) b->interactable = on;
  else engine::log::Warn("menu: button ", what, " is not set on the scene");
}

// For a count of 4, index 3 comes back as 3, while 4 and -1 give nothing. Test the result before
// using it.
std::optional<std::size_t> SavedIndex(int index, std::size_t count, std::string_view what) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return static_cast<std::size_t>(index);
  engine::log::Warn("menu: ", what, " ", index, " is outside its list of ", count);
  return std::nullopt;
}

std::string ShortNumber(float value) {
  char text[32];
  // Seven digits hide the float's rounding noise: 0.15f prints as "0.15".
  std::snprintf(text, sizeof text, "%.7g", double(value));
  return text;
}

}  // namespace mt::menu
