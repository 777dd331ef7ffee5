// The garage as the player sees it, drawn offscreen: a colour picked in the paint shop covers
// the shown truck's body in the frame, and the shield fitted in the weapon shop stands over the
// combat truck. With MT_GARAGE_SHOTS set to a folder, each frame is also kept there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/ui/ColourPicker.h"
#include "startup/SaveKeys.h"
#include "tests/desktop/OffscreenScene.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
using mt::test::Pixels;

constexpr int kWidth = 1280, kHeight = 720;

class GarageRender : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    renderer_ = engine::desktop::OffscreenRenderer::Create(kWidth, kHeight, error);
    if (!renderer_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;
    m.Open();
    m.screens->OpenScreen("Garage");
  }

  Pixels Frame(const char* keepAs) {
    m.fx.engine().RunFrame(m.fx.time().fixedDeltaTime(), renderer_.get());
    Pixels shot{renderer_->width(), renderer_->height(), renderer_->ReadPixels()};
    if (const char* folder = std::getenv("MT_GARAGE_SHOTS"))
      stbi_write_png((std::filesystem::path(folder) / keepAs).c_str(), shot.width, shot.height, 4, shot.rgba.data(),
                     shot.width * 4);
    return shot;
  }

  /// Pixels of the showroom left of the garage's card, where the truck stands.
  static int InShowroom(const Pixels& p, bool (*match)(glm::ivec4)) { return p.Count(match, 0, 0, kWidth * 6 / 10, kHeight); }

  MenuScene m;
  std::unique_ptr<engine::desktop::OffscreenRenderer> renderer_;
};

bool PickedGreen(glm::ivec4 c) { return c.g > 90 && c.g > 2 * c.r && c.g > 2 * c.b; }
bool ShieldBlue(glm::ivec4 c) { return c.b > 90 && c.b > c.r + 40 && c.b > c.g + 10; }

TEST_F(GarageRender, APickedColourCoversTheShownTrucksBody) {
  ASSERT_TRUE(m.Press("PaintBtn"));
  ASSERT_TRUE(m.Press("BodyColourBtn"));
  m.fx.RunFrames(1);
  const int before = InShowroom(Frame("paint_before.png"), PickedGreen);
  auto* picker = m.Widget("colorpicker").GetComponent<engine::ColourPicker>();
  picker->hue->SetValue(0.36f);
  picker->saturation->SetValue(0.9f);
  picker->brightness->SetValue(0.85f);
  const int after = InShowroom(Frame("paint_panel.png"), PickedGreen);
  EXPECT_GT(after, before + kWidth * kHeight / 100) << "before " << before << ", after " << after;
}

TEST_F(GarageRender, TheShieldStandsOverTheCombatTruck) {
  ASSERT_TRUE(m.Press("CombatGarageBtn"));
  m.store().SetInt(mt::keys::kCash, 100000);
  ASSERT_TRUE(m.Press("GunBtn[3]"));
  ASSERT_TRUE(m.Press("UnLockBtn"));
  m.fx.RunFrames(1);
  const int before = InShowroom(Frame("weapon_shop_before.png"), ShieldBlue);
  ASSERT_TRUE(m.Press("ShieldBtn"));
  const int after = InShowroom(Frame("weapon_shop.png"), ShieldBlue);
  EXPECT_GT(after, before + kWidth * kHeight / 200) << "before " << before << ", after " << after;
}

}  // namespace
