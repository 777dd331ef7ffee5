/*
 * Fills a label from its per-language texts whenever its object is enabled, then aligns it to
 * match the direction of the text.
 */
#include "startup/Localization.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "startup/HudWidgets.h"
#include "startup/SaveKeys.h"

namespace mt {

void Localization::OnEnable() {
  localizeText = gameObject().GetComponent<engine::RtlText>();
  const int language = store().GetInt(keys::kLanguage);
  SetLocalizedLabel(targetText, languages, language, gameObject().name());
  if (engine::Text* label = targetText.get()) {
    // Read after SetLocalizedLabel, whose plain path clears the flag. Only a Left plainAlign is
    // mirrored; Center and Right stay.
    const bool rightToLeft = label->rightToLeft;
    label->align = rightToLeft && plainAlign == engine::TextAlign::Left ? engine::TextAlign::Right : plainAlign;
  }
}

}  // namespace mt
