/*
 * Names the widget kinds for messages and tests whether a built widget carries the components its
 * kind stands for. BindFields asks HasKind before it fills a manager's member.
 */
#include "content/hud/HudFields.h"

#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"

namespace mt::content {

const char* KindName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Object: return "any";
    case WidgetKind::Text: return "text";
    case WidgetKind::Image: return "image";
    case WidgetKind::Button: return "button";
    case WidgetKind::Toggle: return "toggle";
    case WidgetKind::Slider: return "slider";
    case WidgetKind::MobileButtons: return "panel with MobileButtons";
    case WidgetKind::ShapedText: return "text with RtlText";
  }
  // Reached only by a value outside the enum; the switch has a case for each kind.
  return "?";
}

bool HasKind(engine::GameObject& widget, WidgetKind kind) {
  using detail::Part;
  switch (kind) {
    case WidgetKind::Object: return true;
    case WidgetKind::Text: return Part<engine::Text>(widget);
    case WidgetKind::Image: return Part<engine::Image>(widget);
    case WidgetKind::Button: return Part<engine::Button>(widget);
    case WidgetKind::Toggle: return Part<engine::Toggle>(widget);
    case WidgetKind::Slider: return Part<engine::Slider>(widget);
    case WidgetKind::MobileButtons: return Part<engine::MobileButtons>(widget);
    // Both parts are needed. The member binds to the Text alone, so this is where a missing
    // RtlText is noticed.
    case WidgetKind::ShapedText: return Part<engine::Text>(widget) && Part<engine::RtlText>(widget);
  }
  return false;
}

}  // namespace mt::content
