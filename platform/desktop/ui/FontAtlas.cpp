#include "platform/desktop/ui/FontAtlas.h"

#include <filesystem>

#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/core/Log.h"

namespace engine::desktop {
namespace {

// Code points the game's languages use.
const ImWchar kGlyphRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x0100, 0x017F,  // Latin Extended-A
    0x0400, 0x045F,  // Cyrillic
    0x0600, 0x06FF,  // Arabic (digits, marks, isolated letters)
    0x2010, 0x205E,  // punctuation
    0x20AC, 0x20AC,  // euro sign
    0x2190, 0x2193,  // arrows
    0x25A0, 0x25CF,  // shapes (the font's boxes and dots)
    0xFB50, 0xFDFF,  // Arabic Presentation Forms-A
    0xFE70, 0xFEFF,  // Arabic Presentation Forms-B
    0,
};

// Loads the faces and rasters into `atlas` and builds it; `say` logs what went wrong (once per
// process is enough). The same calls always pack the glyphs the same way, so every atlas built
// here matches every other.
void Build(ImFontAtlas& atlas, ImFont* (&fonts)[2][2], TextRasters rasters, bool say) {
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  atlas.TexGlyphPadding = 2;  // the atlas is mipmapped for small text: keep neighbours apart
  atlas.TexDesiredWidth = 2048;
  // As tall as the glyphs need, not the next power of two: a fifth less memory here.
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  const char* files[2] = {FontAtlas::kRegularFile, FontAtlas::kBoldFile};
  for (int bold = 0; bold < 2; ++bold) {
    if (!std::filesystem::exists(files[bold])) {
      if (say) log::Warn("font ", files[bold], " is missing; text falls back to the built-in face (Latin only)");
      ImFont* fallback = atlas.AddFontDefault();
      fonts[bold][0] = fonts[bold][1] = fallback;
      continue;
    }
    for (int large = 0; large < 2; ++large) {
      ImFontConfig config;
      config.PixelSnapH = true;
      const float largeSize = rasters == TextRasters::Light ? kLightLargeRaster : kLargeRaster;
      fonts[bold][large] = atlas.AddFontFromFileTTF(files[bold], large ? largeSize : kSmallRaster, &config, kGlyphRanges);
    }
  }
  if (!atlas.Build() && say) log::Warn("the font atlas could not be built; text will not show");
}

}  // namespace

FontAtlas& FontAtlas::Shared() {
  static FontAtlas atlas;
  return atlas;
}

FontAtlas::FontAtlas() : atlas_(IM_NEW(ImFontAtlas)()) {}

void FontAtlas::Use(TextRasters rasters) {
  if (generation_ != 0 && rasters == rasters_) return;
  rasters_ = rasters;
  Rebuild();
}

FontAtlas& FontAtlas::Built() {
  if (generation_ == 0) Rebuild();
  return *this;
}

void FontAtlas::Rebuild() {
  atlas_->Clear();
  Build(*atlas_, fonts_, rasters_, generation_ == 0);
  width_ = atlas_->TexWidth;
  height_ = atlas_->TexHeight;
  // Only the glyph metrics stay: the font files and the pixels (megabytes) are read again on
  // the rare call for another copy of the pixels.
  atlas_->ClearInputData();
  atlas_->ClearTexData();
  // The atlas texture is always drawn through texture id 0 (each GL context binds its own copy).
  atlas_->SetTexID(nullptr);
  ++generation_;
  log::Info("text rasters: ", rasters_ == TextRasters::Light ? "light" : "full", ", ", width_, "x", height_, " pixels");
}

std::vector<std::uint8_t> FontAtlas::Coverage() {
  Built();
  ImFontAtlas again;
  ImFont* fonts[2][2] = {};
  Build(again, fonts, rasters_, false);
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  again.GetTexDataAsAlpha8(&pixels, &width, &height);
  if (!pixels || width != width_ || height != height_) {
    log::Warn("the font atlas came out ", width, "x", height, " instead of ", width_, "x", height_, "; text will not show");
    return std::vector<std::uint8_t>(std::size_t(width_) * std::size_t(height_), 0);
  }
  return {pixels, pixels + std::size_t(width) * std::size_t(height)};
}

FontAtlas::~FontAtlas() { IM_DELETE(atlas_); }

ImFont* FontAtlas::Font(bool bold, float pixelSize) {
  const auto& pair = Built().fonts_[bold ? 1 : 0];
  return pixelSize <= kSmallRaster * 1.15f ? pair[0] : pair[1];
}

}  // namespace engine::desktop
