#pragma once
// Textures are RGBA8 pixel arrays the content code generates (checker road, grass, treads,
// decals...), so the game ships no image files. The renderer uploads them by `version`.
// A texture may be painted lazily: its painter runs the first time anyone reads its pixels, so
// a headless run, which never draws, never pays for painting (nor holds the pixels). Once the
// renderer has its own copy it lets the pixels of a painted texture go; a later read paints
// them again, so another GL context can still upload it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture {
 public:
  std::string name;
  int width = 0;
  int height = 0;
  bool repeat = true;         // wrap (tiling ground) or clamp (sprites, decals)
  bool smooth = true;         // linear filtering and mipmaps
  std::uint32_t version = 1;  // bump after editing the pixels

  static std::shared_ptr<Texture> Make(std::string name, int width, int height);
  static std::shared_ptr<Texture> Solid(std::string name, const glm::vec4& colour);
  /// A texture whose pixels `painter` fills when they are read; the painter must paint the same
  /// pixels each time it runs.
  static std::shared_ptr<Texture> Lazy(std::string name, int width, int height, std::function<void(Texture&)> painter);

  /// width * height * 4 bytes, rows from the top (painted first if need be).
  const std::vector<std::uint8_t>& rgba() const;
  /// Outside the painter, an edit makes the pixels the texture's own: they are kept from then on.
  void SetPixel(int x, int y, const glm::vec4& colour);
  glm::vec4 GetPixel(int x, int y) const;
  /// The pixels are in memory now.
  bool holdsPixels() const { return rgba_.capacity() != 0; }
  /// Frees the pixels when the painter can make them again (a texture edited by hand keeps
  /// them); the renderer calls this once it has uploaded them.
  void ReleasePixels() const;

 private:
  static std::shared_ptr<Texture> Sized(std::string name, int width, int height);  // no pixels yet
  void EnsurePainted() const;
  void FreePixels() const;  // to the last byte: clearing a vector keeps its memory
  mutable std::vector<std::uint8_t> rgba_;
  std::function<void(Texture&)> painter_;  // empty once edited by hand
  mutable bool painting_ = false;
};

/// A part of a texture shown by a UI image.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height in texture coordinates

  static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);
};

}  // namespace engine
