#pragma once
// Builds HUD panels and widgets from a data/hud/*.json file, the way an editor would load them:
// layout, anchors, sprites, captions in the player's language and what each control calls.
//
// A widget is {"name", "type", "anchor", "offset", "size", "pivot", "stretch", "order",
// "active", "children", ...} ("stretch" fills the parent; groups without a size do; "mirrorInRtl" swaps its children's
// left and right in the right-to-left language); type is one of group, panel, image, text, button, toggle, slider, input.
// Images take "sprite" (a UiSprites name), "colour", "fill"; texts "text" (shown as it stands)
// or "caption" (a key of data/texts; "{brake}" in it names the brake binding), "fontSize", "align", "bold", "colour"; buttons "onClick",
// toggles "on" and "onChange", sliders "min", "max", "value" and "onChange",
// text fields "limit" (characters, 0 none) and "placeholder" (a caption); "adds" lists extra
// components ("MobileButtons", "RtlText"); "drive" ("gas", "brake", "left", "right") makes an
// on-screen pedal or arrow of the driving buttons above it. A button also lists what its
// "onClick" calls in engine::Button::calls, so scripted play can press it by routine.
#include <filesystem>
#include <map>
#include <string>

#include "content/common/Texts.h"
#include "content/common/UiSprites.h"
#include "content/hud/HudCalls.h"

namespace engine {
class Bindings;
class Scene;
class GameObject;
class Transform;
}  // namespace engine
namespace mt::content {

struct HudContext {
  engine::Scene& scene;
  const UiSprites& sprites;
  const TextTable& texts;
  int language;
  const HudCalls& calls;  // what the controls call
  const engine::Bindings& bindings;  // the keys and pad controls that hints name
};

/// The widgets one file made, by name.
struct HudFile {
  std::filesystem::path file;
  std::map<std::string, engine::GameObject*> widgets;
};

/// Makes every widget of `file` on the canvas; bad data is a ContentError naming file and key.
HudFile BuildHudFile(const std::filesystem::path& file, const HudContext& context);

}  // namespace mt::content
