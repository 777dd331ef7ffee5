/*
 * Turns one HUD data file into scene objects and a map from widget name to object. BuildHudFile
 * walks the top-level widgets, and Builder::Widget makes each object, gives it a rectangle, adds
 * the parts its type calls for and then recurses into its children. Parents are finished before
 * their children, because a child may look upward for a component its parent added. Reading a key
 * also marks it as known, so the check for unread keys comes after the whole tree is built. The
 * returned pointers refer to objects made in the scene, so they are good only while those objects
 * exist.
 */
#include "content/hud/HudBuilder.h"

#include <algorithm>

#include "content/common/JsonData.h"
#include "content/hud/BindingHints.h"
#include "content/hud/HudActions.h"
#include "platform/core/Scene.h"
#include "platform/input/TouchDriveButton.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/Localization.h"

namespace mt::content {
namespace {

// Holds references to the context and the result, so both must outlive it; BuildHudFile keeps it
// on the stack beside them.
class Builder {
 public:
  Builder(const HudContext& ctx, HudFile& out) : ctx_(ctx), out_(out) {}

  // Makes one widget and, by recursion, everything below it. Rect comes first because the stretch
  // setting here and the mirroring of a child both fetch the UIRect it adds. The object is
  // returned so that the caller can mirror it once its own layout is read.
  engine::GameObject& Widget(const JsonNode& n, engine::Transform* parent) {
    const std::string name = n.String("name");
    const std::string type = n.Word("type", {"group", "panel", "image", "text", "button", "toggle", "slider", "input"});
    engine::GameObject& obj = ctx_.scene.CreateObject(name, parent);
    // The map is shared by the whole file, so a name must be unique across all nesting levels, not
    // just among siblings.
    if (!out_.widgets.emplace(name, &obj).second) n.Fail("name", "\"" + name + "\" is used twice in this file");
    Rect(n, obj);
    // A group without a size of its own fills its parent, so its widgets keep to the window's
    // edges at any window size and UI scale.
    obj.GetComponent<engine::UIRect>()->stretch = n.BoolOr("stretch", type == "group" && !n.Has("size"));
    if (type == "panel" || type == "image") Picture(n, obj, type == "panel" ? "panel" : "");
    if (type == "text") Label(n, obj);
    if (type == "button") Button(n, obj);
    if (type == "toggle") Toggle(n, obj);
    if (type == "slider") Slider(n, obj);
    if (type == "input") Input(n, obj);
    // Extras must run before the children are made: a child with "drive" searches its ancestors
    // for the MobileButtons added here.
    if (n.Has("adds")) Extras(n, obj);
    if (n.Has("drive")) Drive(n, obj);
    if (n.Has("children")) {
      // The key is read before the language is compared, so it counts as read in every language
      // and RejectUnreadKeys accepts it.
      const bool mirror = n.BoolOr("mirrorInRtl", false) && ctx_.language == kRightToLeftLanguage;
      for (const JsonNode& child : n.Array("children")) {
        engine::GameObject& made = Widget(child, &obj.transform());
        // Only direct children are mirrored; what lies inside them keeps its layout unless their
        // own node sets "mirrorInRtl" too.
        if (mirror) MirrorAcross(*made.GetComponent<engine::UIRect>());
      }
    }
    if (!n.BoolOr("active", true)) obj.SetActive(false);
    return obj;
  }

  /// Right to left a panel reads from its right edge: what sat on the left moves to the right.
  static void MirrorAcross(engine::UIRect& rect) {
    // Anchor 0.1, pivot 0 and offset 20 become anchor 0.9, pivot 1 and offset -20. A widget
    // centred at 0.5 with no offset stays where it is.
    rect.anchor.x = 1.0f - rect.anchor.x;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.offset.x = -rect.offset.x;
  }

 private:
  void Rect(const JsonNode& n, engine::GameObject& obj) {
    auto& rect = obj.AddComponent<engine::UIRect>();
    rect.anchor = n.Vec2Or("anchor", {0.5f, 0.5f});
    rect.offset = n.Vec2Or("offset", {0.0f, 0.0f});
    rect.size = n.Vec2Or("size", engine::kReferenceCanvas);
    // The pivot follows the anchor unless given: a widget anchored at {1, 0} also gets pivot {1,
    // 0}. The anchor must therefore be read first.
    rect.pivot = n.Vec2Or("pivot", rect.anchor);
    rect.order = n.IntOr("order", 0, -100, 100);
  }

  // Without a "sprite" key the caller's default is used. An empty name or "none" leaves the image
  // without a sprite, showing just its colour, while a name the sprite set lacks is an error.
  void Picture(const JsonNode& n, engine::GameObject& obj, const std::string& defaultSprite) {
    auto& image = obj.AddComponent<engine::Image>();
    const std::string sprite = n.StringOr("sprite", defaultSprite);
    if (!sprite.empty() && sprite != "none") {
      image.sprite = ctx_.sprites.Find(sprite);
      if (!image.sprite) n.Fail("sprite", "names no sprite \"" + sprite + "\"");
    }
    image.color = n.ColourOr("colour", glm::vec4(1.0f));
    const std::string fill = n.Has("fill") ? n.Word("fill", {"none", "horizontal", "vertical", "radial"}) : "none";
    image.fill = fill == "horizontal" ? engine::ImageFill::Horizontal
                 : fill == "vertical" ? engine::ImageFill::Vertical
                 : fill == "radial"   ? engine::ImageFill::Radial
                                      : engine::ImageFill::None;
    image.preserveAspect = n.BoolOr("preserveAspect", false);
  }

  // Serves text widgets and, through Caption, the labels of buttons and toggles. In the second
  // case the node is the control's own, so "fontSize", "bold" and "align" written on a button
  // style its label.
  void Label(const JsonNode& n, engine::GameObject& obj) {
    auto& text = obj.AddComponent<engine::Text>();
    text.fontSize = n.FloatOr("fontSize", 24.0f, 4.0f, 200.0f);
    text.color = n.ColourOr("colour", glm::vec4(1.0f));
    text.bold = n.BoolOr("bold", false);
    const std::string align = n.Has("align") ? n.Word("align", {"left", "center", "right"}) : "center";
    text.align = align == "left" ? engine::TextAlign::Left
                 : align == "right" ? engine::TextAlign::Right
                                    : engine::TextAlign::Center;
    if (n.Has("text") && n.Has("caption")) n.Fail("caption", "and \"text\" are both given");
    text.text = n.StringOr("text", "");
    if (!n.Has("caption")) return;
    Localize(n.String("caption"), n.file(), obj, text);
  }

  /// A caption label follows the saved language each time its panel opens: it holds its text
  /// in every language, and a shaping component that only the right-to-left one switches on.
  void Localize(const std::string& key, const std::filesystem::path& file, engine::GameObject& obj, engine::Text& text) {
    auto& localized = obj.AddComponent<Localization>();
    localized.targetText = &text;
    // Keeps the alignment as the file gave it; this must happen before the right-to-left branch
    // below may change text.align.
    localized.plainAlign = text.align;
    for (const LanguageTexts& language : ctx_.texts.languages())
      localized.languages.push_back(WithBindingNames(ctx_.texts.Caption(language.language, key, file), ctx_.bindings));
    // An index outside the list is clamped to its ends: with three languages, 7 picks the last and
    // -1 the first. The table must hold at least one language.
    const std::string& caption = localized.languages[std::size_t(std::clamp(
        ctx_.language, 0, int(localized.languages.size()) - 1))];
    auto& shaper = obj.AddComponent<engine::RtlText>();
    shaper.setSourceText(caption);
    if (ctx_.language != kRightToLeftLanguage) {
      text.text = caption;
      shaper.setEnabled(false);
      return;
    }
    // Right to left: the shaping component writes the caption into the label when shown.
    text.rightToLeft = true;
    // Only left alignment is turned round; centred and right-aligned captions stay as they are.
    if (text.align == engine::TextAlign::Left) text.align = engine::TextAlign::Right;
  }

  /// A button or toggle shows its caption on a label child filling it.
  void Caption(const JsonNode& n, engine::GameObject& obj) {
    // A control with neither key gets no label child. The label is not entered in the widget map,
    // so managers cannot bind it by name.
    if (!n.Has("text") && !n.Has("caption")) return;
    engine::GameObject& label = ctx_.scene.CreateObject(obj.name() + "_Label", &obj.transform());
    auto& rect = label.AddComponent<engine::UIRect>();
    rect.anchor = rect.pivot = {0.5f, 0.5f};
    rect.size = n.Vec2Or("size", {100.0f, 40.0f});
    Label(n, label);
  }

  void Button(const JsonNode& n, engine::GameObject& obj) {
    Picture(n, obj, "button");
    auto& button = obj.AddComponent<engine::Button>();
    button.interactable = n.BoolOr("interactable", true);
    // One reading of "onClick" yields both the listener and the list of calls, so what a press
    // does and what the button reports come from the same data.
    ButtonWiring wiring = ButtonAction(n["onClick"], ctx_.calls);
    button.AddListener(std::move(wiring.click));
    button.calls = std::move(wiring.calls);
    Caption(n, obj);
  }

  void Toggle(const JsonNode& n, engine::GameObject& obj) {
    Picture(n, obj, "button");
    auto& toggle = obj.AddComponent<engine::Toggle>();
    // The starting state is set silently and before the listener is added, so building the HUD
    // does not run the toggle's action.
    toggle.SetOnWithoutNotify(n.BoolOr("on", true));
    toggle.AddListener(ToggleAction(n["onChange"], ctx_.calls));
    Caption(n, obj);
  }

  void Slider(const JsonNode& n, engine::GameObject& obj) {
    Picture(n, obj, "sliderBar");
    auto& slider = obj.AddComponent<engine::Slider>();
    // The order matters: "min" is the lower bound for "max", and both bound "value". With min 0.2
    // and max 0.8 the value must lie between those two, and it starts at 0.2 when left out.
    slider.minValue = n.FloatOr("min", 0.0f, -1e6f, 1e6f);
    slider.maxValue = n.FloatOr("max", 1.0f, slider.minValue, 1e6f);
    slider.SetValueWithoutNotify(n.FloatOr("value", slider.minValue, slider.minValue, slider.maxValue));
    slider.interactable = n.BoolOr("interactable", true);
    if (n.Has("onChange")) slider.AddListener(SliderAction(n["onChange"], ctx_.calls));
  }

  /// A text entry field; "placeholder" is the caption it shows while empty.
  void Input(const JsonNode& n, engine::GameObject& obj) {
    Picture(n, obj, "button");
    auto& field = obj.AddComponent<engine::InputField>();
    field.characterLimit = n.IntOr("limit", 0, 0, 1000);
    // The placeholder is looked up once, in the language current at build time; unlike a caption
    // label it gets no Localization component.
    if (n.Has("placeholder")) field.placeholder = ctx_.texts.Caption(ctx_.language, n.String("placeholder"), n.file());
  }

  /// An on-screen pedal or arrow: held by a finger or the mouse, it writes its field of the
  /// driving buttons of the nearest group above it that has them.
  void Drive(const JsonNode& n, engine::GameObject& obj) {
    // The position in this list is cast to TouchDriveButton::Field below, so the order must match
    // that enum: "left" gives 2.
    static const std::vector<std::string> fields = {"gas", "brake", "left", "right"};
    const std::string field = n.Word("drive", fields);
    engine::MobileButtons* target = nullptr;
    // The search starts at the parent, so MobileButtons on the widget itself is not considered,
    // and it stops at the nearest ancestor that has one.
    for (engine::Transform* up = obj.transform().parent(); up && !target; up = up->parent())
      target = up->gameObject().GetComponent<engine::MobileButtons>();
    if (!target) n.Fail("drive", "needs a group above it that adds MobileButtons");
    auto& button = obj.AddComponent<engine::TouchDriveButton>();
    button.target = target;
    button.field = static_cast<engine::TouchDriveButton::Field>(
        std::find(fields.begin(), fields.end(), field) - fields.begin());
  }

  // Runs after the type's own parts are made, so a caption label already carries its RtlText here
  // and keeps it, with its source text and enabled state, instead of getting a second one.
  void Extras(const JsonNode& n, engine::GameObject& obj) {
    for (const JsonNode& extra : n.Array("adds")) {
      if (!extra.raw().is_string()) extra.Fail("", "must be a component name");
      const std::string what = extra.raw().get<std::string>();
      if (what == "MobileButtons") {
        obj.AddComponent<engine::MobileButtons>();
      } else if (what == "RtlText") {
        // Switched on by the localized-label rule only when the language reads right to left.
        if (!obj.GetComponent<engine::RtlText>()) obj.AddComponent<engine::RtlText>().setEnabled(false);
      } else {
        extra.Fail("", "is \"" + what + "\", not MobileButtons or RtlText");
      }
    }
  }

  const HudContext& ctx_;
  HudFile& out_;
};

}  // namespace

HudFile BuildHudFile(const std::filesystem::path& file, const HudContext& context) {
  JsonFile json(file);
  HudFile out{file, {}};
  Builder builder(context, out);
  for (const JsonNode& widget : json.root().Array("widgets")) builder.Widget(widget, nullptr);
  // Must follow the loop above, since a key counts as known only once something has read it.
  json.RejectUnreadKeys();
  return out;
}

}  // namespace mt::content
