#include "platform/text/RtlText.h"

#include <fribidi.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

constexpr FriBidiChar kLeftToRightIsolate = 0x2066, kPopIsolate = 0x2069, kZeroWidthFiller = 0xFEFF;

bool Digit(FriBidiChar c) { return c >= '0' && c <= '9'; }
bool Separator(FriBidiChar c) { return c == ':' || c == '.' || c == ',' || c == '/'; }

// A time or a count ("00:01.7", "3/3", a clock part "00:") is one left-to-right run whatever
// stands around it: the bidi rules alone would send a separator at its edge to the other side.
std::vector<FriBidiChar> IsolateNumbers(const std::vector<FriBidiChar>& text) {
  std::vector<FriBidiChar> out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    if (!Digit(text[i])) {
      out.push_back(text[i++]);
      continue;
    }
    out.push_back(kLeftToRightIsolate);
    while (i < text.size() && (Digit(text[i]) || Separator(text[i]))) out.push_back(text[i++]);
    out.push_back(kPopIsolate);
  }
  return out;
}

// What the visual text keeps: the isolate marks and the ligature fillers draw as boxes.
bool Drawn(FriBidiChar c) { return c != kZeroWidthFiller && c != kLeftToRightIsolate && c != kPopIsolate; }

}  // namespace

std::string ShapeRightToLeft(std::string_view logical) {
  if (logical.empty()) return {};
  std::vector<FriBidiChar> decoded(logical.size() + 1);
  const FriBidiStrIndex decodedLength = fribidi_charset_to_unicode(
      FRIBIDI_CHAR_SET_UTF8, logical.data(), FriBidiStrIndex(logical.size()), decoded.data());
  decoded.resize(std::size_t(decodedLength));
  std::vector<FriBidiChar> text = IsolateNumbers(decoded);
  const FriBidiStrIndex length = FriBidiStrIndex(text.size());
  std::vector<FriBidiChar> visual(std::size_t(length) + 1);
  FriBidiParType base = FRIBIDI_PAR_RTL;
  // log2vis runs the whole pipeline: bidi levels, Arabic joining, shaping, line reordering.
  if (!fribidi_log2vis(text.data(), length, &base, visual.data(), nullptr, nullptr, nullptr)) {
    log::Warn("could not shape right-to-left text; showing it unshaped");
    return std::string(logical);
  }
  // Ligatures (lam-alef) leave a zero-width filler behind them, and the isolates their marks.
  std::vector<FriBidiChar> kept;
  kept.reserve(std::size_t(length));
  for (FriBidiStrIndex i = 0; i < length; ++i)
    if (Drawn(visual[std::size_t(i)])) kept.push_back(visual[std::size_t(i)]);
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
