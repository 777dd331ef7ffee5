/*
 * Holds pixel buffers that are filled on first access and can be dropped again while a painter
 * remains to refill them. Reads and writes pass through EnsurePainted, which allocates white and
 * then runs the painter, if there is one. A write from outside the painter discards the painter,
 * and from then on ReleasePixels does nothing.
 */
#include "platform/scene/Texture.h"

#include <algorithm>

namespace engine {
namespace {
// Rounds to the nearest step after clamping: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::shared_ptr<Texture> Texture::Sized(std::string name, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = std::max(1, width);
  t->height = std::max(1, height);
  return t;
}

std::shared_ptr<Texture> Texture::Make(std::string name, int width, int height) {
  auto t = Sized(std::move(name), width, height);
  t->EnsurePainted();  // white
  return t;
}

std::shared_ptr<Texture> Texture::Lazy(std::string name, int width, int height, std::function<void(Texture&)> painter) {
  auto t = Sized(std::move(name), width, height);
  t->painter_ = std::move(painter);  // nothing is held until the first read
  return t;
}

void Texture::EnsurePainted() const {
  if (holdsPixels() || painting_) return;
  rgba_.assign(std::size_t(width) * std::size_t(height) * 4, 255);
  if (!painter_) return;
  // Without this flag the painter's first SetPixel would clear painter_ while it is still running.
  // The buffer is already allocated, so nested EnsurePainted calls return at once.
  painting_ = true;  // the painter writes through SetPixel
  painter_(const_cast<Texture&>(*this));
  painting_ = false;
}

void Texture::ReleasePixels() const {
  if (painter_ && !painting_) FreePixels();
}

// Leaves a capacity of 0, which is what holdsPixels tests, so the next read paints again.
void Texture::FreePixels() const { std::vector<std::uint8_t>().swap(rgba_); }

const std::vector<std::uint8_t>& Texture::rgba() const {
  EnsurePainted();
  return rgba_;
}

std::shared_ptr<Texture> Texture::Solid(std::string name, const glm::vec4& colour) {
  auto t = Make(std::move(name), 1, 1);
  t->SetPixel(0, 0, colour);
  return t;
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  EnsurePainted();
  // Must follow EnsurePainted: with the painter dropped first, the other pixels would stay white.
  if (!painting_) painter_ = nullptr;
  std::uint8_t* p = &rgba_[(std::size_t(y) * width + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

glm::vec4 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::vec4(0);
  EnsurePainted();
  const std::uint8_t* p = &rgba_[(std::size_t(y) * width + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
  auto s = std::make_shared<Sprite>();
  s->name = texture ? texture->name : std::string();
  s->texture = std::move(texture);
  return s;
}

}  // namespace engine
