#include "platform/desktop/gl/GpuTexture.h"

#include "platform/desktop/gl/MipChain.h"
#include "platform/scene/Texture.h"

namespace engine::desktop {

GpuTexture::GpuTexture() { glGenTextures(1, &name_); }
GpuTexture::~GpuTexture() { glDeleteTextures(1, &name_); }

void GpuTexture::Upload(const Texture& texture) {
  const std::vector<std::uint8_t>& pixels = texture.rgba();  // paints a lazy texture now
  const bool whole = texture.width > 0 && texture.height > 0 &&
                     pixels.size() >= std::size_t(texture.width) * std::size_t(texture.height) * 4;
  static const std::uint8_t kMagenta[4] = {255, 0, 255, 255};  // a broken texture shows, not crashes
  if (whole) Upload(texture.width, texture.height, pixels.data(), texture.repeat, texture.smooth);
  else Upload(1, 1, kMagenta, texture.repeat, false);
  version_ = texture.version;
  texture.ReleasePixels();  // the driver has its own copy now
}

void GpuTexture::Upload(int width, int height, const std::uint8_t* rgba, bool repeat, bool smooth) {
  glBindTexture(GL_TEXTURE_2D, name_);
  UploadLevels(GL_RGBA8, GL_RGBA, 4, width, height, rgba, smooth);
  Sample(repeat, smooth);
}

void GpuTexture::UploadCoverage(int width, int height, const std::uint8_t* alpha, bool smooth) {
  glBindTexture(GL_TEXTURE_2D, name_);
  // A quarter of the memory of white RGBA texels; the swizzle makes shaders see exactly those.
  UploadLevels(GL_R8, GL_RED, 1, width, height, alpha, smooth);
  const GLint white[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white);
  Sample(false, smooth);
}

// A smooth texture takes its whole mip chain, made here rather than by the driver (MipChain.h
// says why).
void GpuTexture::UploadLevels(GLint internalFormat, GLenum format, int channels, int width, int height,
                              const std::uint8_t* texels, bool smooth) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
  int level = 0;
  MipLevel smaller;
  while (smooth && (width > 1 || height > 1)) {
    smaller = HalfLevel(texels, width, height, channels);
    width = smaller.width;
    height = smaller.height;
    glTexImage2D(GL_TEXTURE_2D, ++level, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, smaller.texels.data());
    texels = smaller.texels.data();
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

void GpuTexture::Sample(bool repeat, bool smooth) {
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (smooth) {
    // Bilinear within the nearest mip level: trilinear costs a software rasteriser twice the
    // texel reads for a difference hardly seen at the game's distances.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

void GpuTexture::Bind(int unit) const {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, name_);
}

}  // namespace engine::desktop
