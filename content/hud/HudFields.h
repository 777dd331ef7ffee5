#pragma once
// How a manager's HUD field is bound: to which widget of which HUD file, the kind of widget it
// must be, and the member it fills. Each manager of the gameplay scene has one table of these
// (for the gameplay scene, GameplayHudFields.h); the scene builder binds by it and a test checks
// it against the shipped files.
#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "content/common/ContentError.h"
#include "content/hud/HudBuilder.h"
#include "platform/core/GameObject.h"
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
/// The widget is of the kind: it carries the components the kind names.
bool HasKind(engine::GameObject& widget, WidgetKind kind);

namespace detail {

template <class W>
W* Part(engine::GameObject& widget) {
  if constexpr (std::is_same_v<W, engine::GameObject>) return &widget;
  else return widget.GetComponent<W>();
}

/// Puts the widget (or its part the member wants) into the member.
template <class M>
struct Binder {
  M& manager;
  engine::GameObject& widget;
  const HudFile& file;
  const HudField<M>& field;

  [[noreturn]] void WrongKind() const {
    throw ContentError(file.file, field.widget, std::string("must be a ") + KindName(field.kind) + " widget");
  }
  template <class W>
  W& Need() const {
    W* part = Part<W>(widget);
    if (!part) WrongKind();
    return *part;
  }
  template <class W>
  void operator()(engine::Ref<W> M::*member) const {
    manager.*member = &Need<W>();
  }
  template <class W>
  void operator()(ListSlot<M, W> slot) const {
    auto& list = manager.*slot.list;
    if (list.size() <= slot.index) list.resize(slot.index + 1);
    list[slot.index] = &Need<W>();
  }
};

}  // namespace detail

/// Binds every field of `table` that lives in `made` (built from the HUD file `stem`); a widget
/// missing from the file or of another kind is a ContentError naming the file and the widget.
template <class M>
void BindFields(const std::vector<HudField<M>>& table, M& manager, const std::string& stem, const HudFile& made) {
  for (const HudField<M>& field : table) {
    if (field.file != stem) continue;
    auto it = made.widgets.find(field.widget);
    if (it == made.widgets.end()) throw ContentError(made.file, "has no widget named '" + field.widget + "'");
    const detail::Binder<M> bind{manager, *it->second, made, field};
    if (!HasKind(*it->second, field.kind)) bind.WrongKind();
    std::visit(bind, field.member);
  }
}

/// The widget names `table` expects in the HUD file `stem`, appended to `names`.
template <class M>
void AddWidgetNames(const std::vector<HudField<M>>& table, const std::string& stem, std::vector<std::string>& names) {
  for (const HudField<M>& field : table)
    if (field.file == stem) names.push_back(field.widget);
}

}  // namespace mt::content
