#pragma once
// Right-to-left text: Arabic is joined into its presentation forms and put into visual order,
// so a text widget that draws left to right shows it correctly.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Text;

/// Shapes a paragraph written right to left: joins Arabic letters into presentation forms and
/// reorders it into the visual order (Latin words keep their own direction; a number, time or
/// count with its separators, "00:01.7", "3/3", "00:", stays one left-to-right run).
/// Bytes that are not valid UTF-8 are dropped.
std::string ShapeRightToLeft(std::string_view logicalUtf8);

/// The shaping component of a label: when enabled it writes its source text, shaped, into the
/// label's text widget. The localized-label rule switches it on for the right-to-left language.
class RtlText : public Component {
 public:
  /// The label it fills; when unset, the Text on the same object.
  Ref<Text> target;

  const std::string& sourceText() const { return source_; }
  void setSourceText(std::string logicalUtf8) { source_ = std::move(logicalUtf8); }
  /// Writes the shaped source into the label (nothing while the component is disabled).
  void Refresh();

  void OnEnable() override { Refresh(); }

 private:
  std::string source_;
};

}  // namespace engine
