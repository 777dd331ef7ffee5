// The garage camera: moves by target number, easing towards the view; an unknown number moves
// nothing; the main view hands over to the orbit camera; the ramp's turn stops and starts.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "menu/RampRotation.h"
#include "menu/TextureMoving.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;

float DistanceTo(const mt::MainMenuManager& menu, const engine::GameObject& view) {
  return glm::distance(menu.Camera->transform().position(), view.transform().position());
}

TEST(MenuCamera, AnUnknownTargetSetsTheMoveButMovesNothing) {
  MenuScene m;
  m.Open();
  // Away from every view, so a move towards any of them would show.
  m.menu->Camera->transform().setPosition({20, 9, 20});
  const glm::vec3 before = m.menu->Camera->transform().position();
  m.menu->Animindex(7);
  m.fx.RunFrames(10);
  EXPECT_TRUE(m.menu->CamMove);
  EXPECT_EQ(m.menu->camAnim, 7);
  EXPECT_EQ(m.menu->Camera->transform().position(), before);
}

struct ViewCase {
  int target;
  const char* view;  // the view the camera eases towards
  bool cameraShown;  // afterwards: the moving camera (true) or the orbit camera (a weapon view leaves it)
};

class MenuCameraMove : public ::testing::TestWithParam<ViewCase> {};

TEST_P(MenuCameraMove, TheCameraEasesTowardsItsView) {
  const ViewCase& c = GetParam();
  MenuScene m;
  m.Open();
  // Start from the paint view, away from every other.
  m.menu->Camera->transform().setPosition(m.menu->paint->transform().position() + glm::vec3(0, 3, -3));
  const engine::GameObject& view = m.Widget(c.view);
  const float start = DistanceTo(*m.menu, view);
  m.menu->Animindex(c.target);
  m.fx.RunFrames(1);
  const float afterOne = DistanceTo(*m.menu, view);
  m.fx.RunFrames(1);
  const float afterTwo = DistanceTo(*m.menu, view);
  m.fx.RunFrames(120);
  // 5 x dt of what is left each frame: it closes in and slows down as it does.
  EXPECT_LT(afterOne, start);
  EXPECT_LT(afterTwo - afterOne, 0.0f);
  EXPECT_LT(afterOne - afterTwo, start - afterOne);
  EXPECT_LT(DistanceTo(*m.menu, view), 0.05f * start);
  EXPECT_EQ(m.menu->Camera->activeSelf(), c.cameraShown);
  EXPECT_EQ(m.menu->CamTouchRotateRef->activeSelf(), !c.cameraShown);
  m.menu->CamPos();
  EXPECT_FALSE(m.menu->CamMove);
}

INSTANTIATE_TEST_SUITE_P(Views, MenuCameraMove,
                         ::testing::Values(ViewCase{0, "Campos_weapon", false}, ViewCase{11, "CamMainPos", false},
                                           ViewCase{22, "TyrePos", true}, ViewCase{23, "paint", true}));

TEST(MenuCamera, ThePaintViewTakesThePaintTargetsTurn) {
  MenuScene m;
  m.Open();
  m.menu->Animindex(23);
  m.fx.RunFrames(1);
  EXPECT_EQ(m.menu->Camera->transform().localRotation(), m.menu->paint->transform().localRotation());
}

TEST(MenuCamera, TheGarageOpensOnTheOrbitCameraAndTheRampTurnsUntilStopped) {
  MenuScene m;
  m.Open();
  EXPECT_TRUE(m.menu->CamTouchRotateRef->activeSelf());
  EXPECT_FALSE(m.menu->Camera->activeSelf());
  auto* turn = m.menu->rampRot->GetComponent<mt::RampRotation>();
  ASSERT_NE(turn, nullptr);
  m.menu->StopRampRot();
  const glm::quat stopped = m.menu->rampRot->transform().localRotation();
  m.fx.RunFrames(30);
  EXPECT_EQ(m.menu->rampRot->transform().localRotation(), stopped);
  m.menu->StartRampRot();
  m.fx.RunFrames(30);
  EXPECT_NE(m.menu->rampRot->transform().localRotation(), stopped);
}

}  // namespace

namespace {

TEST(MenuShowroom, TheTyreOnItsStandTurnsAndTheLightStripRuns) {
  mt::test::MenuScene m;
  m.Open();
  engine::GameObject& stand = m.Widget("TyreDisplay");
  const glm::quat before = stand.transform().rotation();
  auto* strip = m.fx.scene().FindObjectOfType<mt::textureMoving>();
  ASSERT_NE(strip, nullptr);
  m.fx.RunFor(0.5);
  EXPECT_NE(stand.transform().rotation(), before);
  ASSERT_NE(strip->mat, nullptr);
  EXPECT_NE(strip->mat->mainTextureOffset(), glm::vec2(0.0f));
}

}  // namespace
