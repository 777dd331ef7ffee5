#pragma once
// The game's typeface, DejaVu Sans (regular and bold), rasterised with FreeType into one glyph
// atlas per process: Latin with its European extensions, Cyrillic, and Arabic with its
// presentation forms (right-to-left labels arrive shaped into those forms). Each weight comes in
// a small and a large raster, so small labels stay crisp and titles stay sharp.
#include <cstdint>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine::desktop {

class FontAtlas {
 public:
  static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// Built on first use (a missing font file falls back to a built-in Latin-only face, logged).
  static FontAtlas& Shared();

  /// The raster to draw text of `pixelSize` with (the smallest that is not smaller, else the
  /// largest).
  ImFont* Font(bool bold, float pixelSize) const;
  ImFontAtlas& atlas() { return *atlas_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// The glyphs' coverage, width() x height() bytes, rasterised afresh for each GL context to
  /// upload (the atlas keeps no pixels).
  std::vector<std::uint8_t> Coverage() const;

  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

 private:
  FontAtlas();
  ~FontAtlas();

  ImFontAtlas* atlas_;
  ImFont* fonts_[2][2] = {};  // [bold][large]
  int width_ = 0, height_ = 0;
};

/// Raster sizes, in pixels.
inline constexpr float kSmallRaster = 28.0f;
inline constexpr float kLargeRaster = 64.0f;

}  // namespace engine::desktop
