#pragma once
// The game's typeface, DejaVu Sans (regular and bold), rasterised with FreeType into one glyph
// atlas per process: Latin with its European extensions, Cyrillic, and Arabic with its
// presentation forms (right-to-left labels arrive shaped into those forms). Each weight comes in
// a small and a large raster, so small labels stay crisp and titles stay sharp. A device short of
// memory gets a lighter set: the large raster smaller (titles a little softer), half the
// memory.
#include <cstdint>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine::desktop {

/// Which rasters the atlas holds.
enum class TextRasters { Full, Light };

class FontAtlas {
 public:
  static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// The glyphs are rasterised when first asked for (a missing font file falls back to a
  /// built-in Latin-only face, logged), as the full set unless Use() asked for another.
  static FontAtlas& Shared();

  /// Rebuilds the glyphs as `rasters` when they are not that already; call between frames only.
  /// Every GL context's copy of the pixels is then stale (see generation()).
  void Use(TextRasters rasters);
  TextRasters rasters() const { return rasters_; }
  /// Goes up at each rebuild: a GL context whose copy is of another generation uploads afresh.
  std::uint32_t generation() { return Built().generation_; }

  /// The raster to draw text of `pixelSize` with (the smallest that is not smaller, else the
  /// largest).
  ImFont* Font(bool bold, float pixelSize);
  /// ImGui's atlas object (its glyphs may not be rasterised yet).
  ImFontAtlas& atlas() { return *atlas_; }
  int width() { return Built().width_; }
  int height() { return Built().height_; }
  /// The glyphs' coverage, width() x height() bytes, rasterised afresh for each GL context to
  /// upload (the atlas keeps no pixels).
  std::vector<std::uint8_t> Coverage();

  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

 private:
  FontAtlas();
  ~FontAtlas();

  FontAtlas& Built();
  void Rebuild();

  ImFontAtlas* atlas_;
  ImFont* fonts_[2][2] = {};  // [bold][large]
  int width_ = 0, height_ = 0;
  TextRasters rasters_ = TextRasters::Full;
  std::uint32_t generation_ = 0;
};

/// Raster sizes, in pixels.
inline constexpr float kSmallRaster = 28.0f;
inline constexpr float kLargeRaster = 64.0f;
inline constexpr float kLightLargeRaster = 40.0f;

}  // namespace engine::desktop
