// The target marker spins about its own forward axis, a fixed turn each frame.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "combat/EnemyTargetAnim.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace mt {
namespace {

TEST(EnemyTargetAnim, TheMarkerTurnsFiveDegreesAFrameAboutItsForwardAxis) {
  test::EngineFixture fx;
  engine::Ref<engine::GameObject> marker;
  fx.Load([&](engine::Scene& s) {
    marker = &s.CreateObject("Target");
    marker->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});  // facing right, as on a turned truck
    s.CreateObject("Spinner").AddComponent<EnemyTargetAnim>().Aim = marker;
  });
  const glm::vec3 forward = marker->transform().forward();
  const glm::vec3 up = marker->transform().up();
  fx.RunFrames(9);
  const engine::Transform& t = marker->transform();
  EXPECT_NEAR(glm::dot(t.forward(), forward), 1.0f, 1e-4f) << "it spins in place, still facing the same way";
  // Nine frames of 5 degrees: 45 degrees from where it began.
  EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(t.up(), up), -1.0f, 1.0f))), 45.0f, 0.05f);
}

}  // namespace
}  // namespace mt
