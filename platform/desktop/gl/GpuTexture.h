#pragma once
// A texture in GPU memory, uploaded from the RGBA pixels the content code makes. Rows go up in
// the order they are stored, so texture coordinate v = 0 is the first (top) row.
#include <cstdint>

#include <epoxy/gl.h>

namespace engine {
class Texture;
}

namespace engine::desktop {

class GpuTexture {
 public:
  GpuTexture();
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  /// Uploads the texture's pixels (painting them if need be), then lets a painted texture's
  /// pixels go.
  void Upload(const Texture& texture);
  /// Raw pixels: RGBA8, rows as given.
  void Upload(int width, int height, const std::uint8_t* rgba, bool repeat, bool smooth);
  /// Coverage only (font atlas, particle sprite): one byte per texel, sampled as white with that
  /// alpha.
  void UploadCoverage(int width, int height, const std::uint8_t* alpha, bool smooth);
  void Bind(int unit) const;
  GLuint name() const { return name_; }
  std::uint32_t uploadedVersion() const { return version_; }

 private:
  void UploadLevels(GLint internalFormat, GLenum format, int channels, int width, int height,
                    const std::uint8_t* texels, bool smooth);
  void Sample(bool repeat, bool smooth);

  GLuint name_ = 0;
  std::uint32_t version_ = 0;
};

}  // namespace engine::desktop
