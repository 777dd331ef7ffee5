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

}  // namespace

FontAtlas& FontAtlas::Shared() {
  static FontAtlas atlas;
  return atlas;
}

FontAtlas::FontAtlas() : atlas_(IM_NEW(ImFontAtlas)()) {
  atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas_->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  atlas_->TexGlyphPadding = 2;  // the atlas is mipmapped for small text: keep neighbours apart
  atlas_->TexDesiredWidth = 2048;
  const char* files[2] = {kRegularFile, kBoldFile};
  for (int bold = 0; bold < 2; ++bold) {
    if (!std::filesystem::exists(files[bold])) {
      log::Warn("font ", files[bold], " is missing; text falls back to the built-in face (Latin only)");
      ImFont* fallback = atlas_->AddFontDefault();
      fonts_[bold][0] = fonts_[bold][1] = fallback;
      continue;
    }
    for (int large = 0; large < 2; ++large) {
      ImFontConfig config;
      config.PixelSnapH = true;
      fonts_[bold][large] = atlas_->AddFontFromFileTTF(files[bold], large ? kLargeRaster : kSmallRaster, &config, kGlyphRanges);
    }
  }
  if (!atlas_->Build()) log::Warn("the font atlas could not be built; text will not show");
  // Coverage only: ImGui's white RGBA copy would be four times the size, kept for nothing.
  atlas_->GetTexDataAsAlpha8(&pixels_, &width_, &height_);
  // The atlas texture is always drawn through texture id 0 (each GL context binds its own copy).
  atlas_->SetTexID(nullptr);
}

FontAtlas::~FontAtlas() { IM_DELETE(atlas_); }

ImFont* FontAtlas::Font(bool bold, float pixelSize) const {
  const auto& pair = fonts_[bold ? 1 : 0];
  return pixelSize <= kSmallRaster * 1.15f ? pair[0] : pair[1];
}

}  // namespace engine::desktop
