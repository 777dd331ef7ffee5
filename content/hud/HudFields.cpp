#include "content/hud/HudFields.h"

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
  return "?";
}

}  // namespace mt::content
