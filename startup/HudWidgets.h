#pragma once
// Null-safe access to the HUD references a scene manager (the race's, the stunt course's) holds.
// A reference the scene left unset is a scene-data fault: it is logged for the developer and that
// one widget is skipped, so the rest of the routine (a payout, a saved unlock) still happens.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class Text;
class Image;
struct Sprite;
}  // namespace engine

namespace mt {

/// Switches a HUD object on or off.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool visible, std::string_view what);
/// Switches the object a widget (label, slider...) sits on on or off.
void ShowWidget(engine::Component* widget, bool visible, std::string_view what);
template <class Widget>
void ShowWidget(const engine::Ref<Widget>& widget, bool visible, std::string_view what) {
  ShowWidget(static_cast<engine::Component*>(widget.get()), visible, what);
}
/// Writes a label's text (as plain left-to-right text).
void SetLabel(const engine::Ref<engine::Text>& label, std::string text, std::string_view what);
/// The localized label rule: entry `language` of `texts` (one per language; a language without
/// one shows entry 0), the right-to-left language through the label's shaping component, any
/// other as plain text with that component off.
void SetLocalizedLabel(const engine::Ref<engine::Text>& label, const std::vector<std::string>& texts, int language,
                       std::string_view what);
/// Gives image `index` of a list a sprite; an index outside the list is logged and skipped.
void SetSpriteAt(const std::vector<engine::Ref<engine::Image>>& images, int index,
                 const std::shared_ptr<engine::Sprite>& sprite, std::string_view what);

}  // namespace mt
