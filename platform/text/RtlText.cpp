#include "platform/text/RtlText.h"

#include <fribidi.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"

namespace engine {

std::string ShapeRightToLeft(std::string_view logical) {
  if (logical.empty()) return {};
  std::vector<FriBidiChar> text(logical.size() + 1);
  const FriBidiStrIndex length = fribidi_charset_to_unicode(
      FRIBIDI_CHAR_SET_UTF8, logical.data(), FriBidiStrIndex(logical.size()), text.data());
  std::vector<FriBidiChar> visual(std::size_t(length) + 1);
  FriBidiParType base = FRIBIDI_PAR_RTL;
  // log2vis runs the whole pipeline: bidi levels, Arabic joining, shaping, line reordering.
  if (!fribidi_log2vis(text.data(), length, &base, visual.data(), nullptr, nullptr, nullptr)) {
    log::Warn("could not shape right-to-left text; showing it unshaped");
    return std::string(logical);
  }
  // Ligatures (lam-alef) leave a zero-width filler behind them; the font would draw a box.
  std::vector<FriBidiChar> kept;
  kept.reserve(std::size_t(length));
  for (FriBidiStrIndex i = 0; i < length; ++i)
    if (visual[std::size_t(i)] != 0xFEFF) kept.push_back(visual[std::size_t(i)]);
  std::string out(kept.size() * 4 + 1, '\0');
  const FriBidiStrIndex bytes =
      fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, kept.data(), FriBidiStrIndex(kept.size()), out.data());
  out.resize(std::size_t(bytes));
  return out;
}

void RtlText::Refresh() {
  if (!isActiveAndEnabled()) return;
  Text* label = target ? target.get() : gameObject().GetComponent<Text>();
  if (!label) {
    log::Warn("right-to-left text on '", gameObject().name(), "' has no label to fill");
    return;
  }
  label->text = ShapeRightToLeft(source_);
  label->rightToLeft = true;
}

}  // namespace engine
