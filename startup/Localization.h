#pragma once
// A label in the player's language: each time its object is switched on (its panel reopened) it
// shows its text for the saved "language", the right-to-left language shaped through the
// label's RtlText, every other language as plain text with that component off. So a language
// chosen on the settings panel reaches every label the next time its panel opens.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"

namespace mt {

class Localization : public engine::Component {
 public:
  engine::Ref<engine::Text> targetText;
  /// The label's text per language index.
  std::vector<std::string> languages;
  /// Taken from the same object when the label is enabled.
  engine::Ref<engine::RtlText> localizeText;
  /// How the label lines up in a left-to-right language; right to left a left-aligned label
  /// lines up on the right.
  engine::TextAlign plainAlign = engine::TextAlign::Center;

  void OnEnable() override;
};

}  // namespace mt
