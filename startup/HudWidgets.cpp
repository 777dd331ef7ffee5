/*
 * Applies visibility, text and sprites to HUD references that may be unset. Each function checks
 * its reference first, logs a warning carrying the caller's name for it, and returns without
 * touching anything, so callers need no checks of their own. SetLocalizedLabel picks the text for
 * a language and then either hands it to the label's shaping component or falls through to
 * SetLabel.
 */
#include "startup/HudWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"

namespace mt {

void ShowObject(const engine::Ref<engine::GameObject>& object, bool visible, std::string_view what) {
  if (!object) {
    engine::log::Warn("HUD object '", what, "' is not set in the scene; left as it is");
    return;
  }
  object->SetActive(visible);
}

void ShowWidget(engine::Component* widget, bool visible, std::string_view what) {
  if (!widget) {
    engine::log::Warn("HUD widget '", what, "' is not set in the scene; left as it is");
    return;
  }
  widget->gameObject().SetActive(visible);
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text, std::string_view what) {
  if (!label) {
    engine::log::Warn("HUD label '", what, "' is not set in the scene; its text \"", text, "\" is not shown");
    return;
  }
  label->text = std::move(text);
  // The label may have shown right-to-left text before, so the flag is cleared with every plain
  // text.
  label->rightToLeft = false;
}

void SetLocalizedLabel(const engine::Ref<engine::Text>& label, const std::vector<std::string>& texts, int language,
                       std::string_view what) {
  constexpr int kRightToLeftLanguage = 1;  // Arabic
  if (!label || texts.empty()) {
    engine::log::Warn("HUD label '", what, "' or its texts per language are not set in the scene");
    return;
  }
  // The fallback comes before the right-to-left test below, so a label with one text and language
  // 1 shows entry 0 as plain text, not through the shaper.
  if (language < 0 || static_cast<std::size_t>(language) >= texts.size()) {
    engine::log::Warn("HUD label '", what, "' has no text for language ", language, "; showing language 0");
    language = 0;
  }
  const std::string& text = texts[static_cast<std::size_t>(language)];
  auto* shaper = label->gameObject().GetComponent<engine::RtlText>();
  if (language == kRightToLeftLanguage) {
    // Only the right-to-left language needs the component. Without it the label keeps the text it
    // had.
    if (!shaper) {
      engine::log::Warn("HUD label '", what, "' has no right-to-left component");
      return;
    }
    shaper->setSourceText(text);
    shaper->setEnabled(true);
    shaper->Refresh();
    return;
  }
  SetLabel(label, text, what);
  // Reopening a label after a change from the right-to-left language finds the component still
  // enabled, so the plain path turns it off.
  if (shaper) shaper->setEnabled(false);
}

void SetSpriteAt(const std::vector<engine::Ref<engine::Image>>& images, int index,
                 const std::shared_ptr<engine::Sprite>& sprite, std::string_view what) {
  // The range tests must stay ahead of the element test, which indexes the list: with 3 images,
  // index 3 stops at the second test.
  if (index < 0 || static_cast<std::size_t>(index) >= images.size() || !images[static_cast<std::size_t>(index)]) {
    engine::log::Warn("no image ", index, " in '", what, "' (", images.size(), " set in the scene)");
    return;
  }
  images[static_cast<std::size_t>(index)]->sprite = sprite;
}

}  // namespace mt
