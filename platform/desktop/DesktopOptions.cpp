/*
 * Parses a screen size strictly, refusing text with anything before, between or after its two
 * numbers and the x.
 */
#include "platform/desktop/DesktopOptions.h"

#include <charconv>

namespace engine::desktop {

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  int w = 0, h = 0;
  const auto number = [](std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first non-digit, so the end check refuses "1280x720p", and
    // "1280x720x2" fails on "720x2".
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
  };
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return std::nullopt;
  if (w < 320 || h < 200 || w > 16384 || h > 16384) return std::nullopt;
  return glm::ivec2(w, h);
}

}  // namespace engine::desktop
