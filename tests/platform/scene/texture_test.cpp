// Painted textures hold their pixels only while someone needs them: none before the first read,
// none after the renderer lets them go, the same pixels when read again; an edit by hand is kept.
#include <gtest/gtest.h>

#include "platform/scene/Texture.h"

namespace {

using engine::Texture;

// An 8x8 gradient; counts its paintings.
std::shared_ptr<Texture> Gradient(int& paintings) {
  return Texture::Lazy("gradient", 8, 8, [&paintings](Texture& t) {
    ++paintings;
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) t.SetPixel(x, y, {x / 7.0f, y / 7.0f, 0, 1});
  });
}

TEST(TexturePixels, APaintedTextureIsPaintedWhenReadAndAgainAfterLettingGo) {
  int paintings = 0;
  auto t = Gradient(paintings);
  EXPECT_FALSE(t->holdsPixels());
  EXPECT_EQ(paintings, 0);
  const std::vector<std::uint8_t> first = t->rgba();
  EXPECT_EQ(first.size(), 8u * 8u * 4u);
  EXPECT_EQ(paintings, 1);
  t->ReleasePixels();
  EXPECT_FALSE(t->holdsPixels()) << "every byte is given back";
  EXPECT_EQ(t->rgba(), first);
  EXPECT_EQ(paintings, 2);
}

TEST(TexturePixels, TexturesEditedByHandKeepTheirPixels) {
  int paintings = 0;
  auto painted = Gradient(paintings);
  painted->SetPixel(3, 3, {0, 0, 1, 1});  // painted first, then edited
  auto plain = Texture::Make("plain", 2, 2);
  plain->SetPixel(1, 1, {1, 0, 0, 1});
  for (const auto& t : {painted, plain}) t->ReleasePixels();
  EXPECT_EQ(painted->GetPixel(3, 3), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(painted->GetPixel(7, 0), glm::vec4(1, 0, 0, 1)) << "the painting under the edit";
  EXPECT_EQ(plain->GetPixel(1, 1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(plain->GetPixel(0, 0), glm::vec4(1)) << "a made texture starts white";
  EXPECT_EQ(paintings, 1);
}

}  // namespace
