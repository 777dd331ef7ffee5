// Once a painted texture is on the GPU its pixels are let go: it still draws, in this GL context
// and in a later one (its pixels are painted again), a texture edited by hand keeps its edits,
// a smooth one blends down with distance, and a race's screenshot shows its painted ground, road
// and sky.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <set>

#include "tests/desktop/OffscreenScene.h"
#include "tests/support/RunProcess.h"

namespace {

using mt::test::OffscreenScene;
using mt::test::Pixels;

constexpr glm::vec3 kAhead{0, 0, 10};

// A texture painted green on first read; counts its paintings.
std::shared_ptr<engine::Texture> PaintedGreen(int& paintings) {
  return engine::Texture::Lazy("green", 4, 4, [&paintings](engine::Texture& t) {
    ++paintings;
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) t.SetPixel(x, y, {0, 1, 0, 1});
  });
}

class TextureUpload : public OffscreenScene {
 protected:
  /// A white box straight ahead wearing `texture`.
  void BuildWith(std::shared_ptr<engine::Texture> texture) {
    Build([&](engine::Scene& s) {
      Box(s, "box", kAhead, glm::vec3(3), {1, 1, 1, 1}).GetComponent<engine::MeshRenderer>()->material()->setMainTexture(texture);
    });
  }
  glm::ivec4 Middle() { return Frame().At(kWidth / 2, kHeight / 2); }
};

TEST_F(TextureUpload, APaintedTextureDrawsAndLetsItsPixelsGoOnceUploaded) {
  int paintings = 0;
  auto texture = PaintedGreen(paintings);
  EXPECT_FALSE(texture->holdsPixels()) << "nothing is held before the first read";
  BuildWith(texture);
  EXPECT_TRUE(mt::test::Greenish(Middle()));
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_TRUE(mt::test::Greenish(Middle())) << "the GPU copy stands";
  EXPECT_EQ(paintings, 1);

  // Another GL context uploads it afresh: the painter runs again.
  renderer_.reset();
  std::string why;
  renderer_ = engine::desktop::OffscreenRenderer::Create(kWidth, kHeight, why);
  ASSERT_TRUE(renderer_) << why;
  EXPECT_TRUE(mt::test::Greenish(Middle()));
  EXPECT_EQ(paintings, 2);
  EXPECT_FALSE(texture->holdsPixels());
}

TEST_F(TextureUpload, AnEditByHandIsKeptAndUploadedAgain) {
  int paintings = 0;
  auto texture = PaintedGreen(paintings);
  BuildWith(texture);
  ASSERT_TRUE(mt::test::Greenish(Middle()));
  for (int y = 0; y < texture->height; ++y)
    for (int x = 0; x < texture->width; ++x) texture->SetPixel(x, y, {1, 0, 0, 1});
  ++texture->version;
  EXPECT_TRUE(mt::test::Reddish(Middle()));
  EXPECT_TRUE(texture->holdsPixels()) << "edited pixels cannot be painted again";
  EXPECT_EQ(texture->GetPixel(1, 1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(paintings, 2) << "the first edit starts from the painted pixels, let go after the upload";
}

// A smooth texture far away is drawn from its smaller levels: red and blue stripes four texels
// wide blend to purple. From its first level alone each pixel would be one stripe's colour.
TEST_F(TextureUpload, ASmoothTextureFarAwayShowsTheMeanOfItsTexels) {
  auto stripes = engine::Texture::Make("stripes", 64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) stripes->SetPixel(x, y, (x / 4) % 2 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1));
  Build([&](engine::Scene& s) {
    auto& material = *Box(s, "box", kAhead, glm::vec3(3), {1, 1, 1, 1}).GetComponent<engine::MeshRenderer>()->material();
    material.setMainTexture(stripes);
    material.setTextureScale({16, 16});  // about twenty texels a pixel
  });
  const auto purple = [](glm::ivec4 c) { return c.r > 60 && c.b > 60; };
  const int x = kWidth / 2, y = kHeight / 2;
  EXPECT_EQ(Frame().Count(purple, x - 8, y - 8, x + 8, y + 8), 16 * 16);
}

TEST(TextureUploadInTheGame, ARaceScreenshotShowsThePaintedTextures) {
  mt::test::TempDir dir;
  const auto shot = dir / "shot.png";
  const auto run = mt::test::RunProcess(mt::test::GameBinary(),
                                        {"--play", "race:19", "--autopilot", "--windowed", "--screensize", "320x200",
                                         "--screenshot", shot.string(), "--at", "2", "--save-file", (dir / "save.db").string()});
  if (run.status == 3) GTEST_SKIP() << "no display for a window here: " << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(shot.c_str(), &width, &height, &channels, 3), stbi_image_free);
  ASSERT_TRUE(pixels) << "the screenshot is a PNG";
  std::set<int> colours;
  int magenta = 0;  // what a texture that could not be uploaded shows
  for (int i = 0; i < width * height; ++i) {
    const stbi_uc* p = pixels.get() + i * 3;
    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    magenta += p[0] > 200 && p[1] < 60 && p[2] > 200;
  }
  EXPECT_GT(colours.size(), 500u) << "shaded, textured ground and sky, not flat colours";
  EXPECT_LT(magenta, width * height / 100);
}

}  // namespace
