#pragma once
// How a manager's HUD field is bound: to which widget of which HUD file, the kind of widget it
// must be, and the member it fills. Each manager of the gameplay scene has one table of these
// (HudBindings.h); the HUD builder binds by it and a test checks it against the shipped files.
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Image;
class Button;
class Toggle;
class Slider;
class MobileButtons;
}  // namespace engine

namespace mt::content {

enum class WidgetKind {
  Object,         // any widget: the field holds the widget's object
  Text,
  Image,
  Button,
  Toggle,
  Slider,
  MobileButtons,  // a panel that "adds" the on-screen driving buttons
  ShapedText,     // a text that "adds" RtlText, shown in right-to-left languages too
};

/// Entry `index` of a list field of widgets (`pausemenuImg[4]`, `Racestar[2]`).
template <class Manager, class Widget>
struct ListSlot {
  std::vector<engine::Ref<Widget>> Manager::*list;
  std::size_t index;
  bool operator==(const ListSlot&) const = default;
};

/// The member a widget fills: a reference to the widget's object or one of its components, or
/// one entry of a list of them.
template <class M>
using HudMember = std::variant<engine::Ref<engine::GameObject> M::*, engine::Ref<engine::Text> M::*,
                               engine::Ref<engine::Image> M::*, engine::Ref<engine::Button> M::*,
                               engine::Ref<engine::Toggle> M::*, engine::Ref<engine::Slider> M::*,
                               engine::Ref<engine::MobileButtons> M::*, ListSlot<M, engine::GameObject>,
                               ListSlot<M, engine::Text>, ListSlot<M, engine::Image>>;

template <class M>
struct HudField {
  std::string file;    // the HUD file's stem: data/hud/<file>.json
  std::string widget;  // the widget's name there: the field's name, with the index for a list entry
  WidgetKind kind;
  HudMember<M> member;
};

/// Fields `name[0]` .. `name[count - 1]` of a list of widgets, for a table.
template <class M, class W>
void AppendListFields(std::vector<HudField<M>>& table, const std::string& file, const std::string& name,
                      WidgetKind kind, std::vector<engine::Ref<W>> M::*list, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    table.push_back({file, name + "[" + std::to_string(i) + "]", kind, ListSlot<M, W>{list, i}});
}

/// What a widget of the kind is called in messages ("text", "panel with MobileButtons").
const char* KindName(WidgetKind kind);

}  // namespace mt::content
