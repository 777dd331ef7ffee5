// Which receivers may lie in the casters' shadows, and so must look the shadow map up: those
// under the casters away from the sun, never those beside them, above them or on the sun's side.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/render/ShadowReach.h"

namespace {

using engine::desktop::ShadowReach;

/// A sun 100 m off along `towardsSun`, looking at the origin, as the shadow map's pass sets it.
ShadowReach SunFrom(glm::vec3 towardsSun) {
  towardsSun = glm::normalize(towardsSun);
  return ShadowReach(glm::lookAt(towardsSun * 100.0f, glm::vec3(0.0f), glm::vec3(0, 1, 0)));
}

constexpr float kDrop = 12.0f;
constexpr float kMapHalfSide = 40.0f;

TEST(ShadowReach, ReceiversUnderTheCasterAwayFromTheSunOnly) {
  struct Case {
    const char* what;
    glm::vec3 towardsSun;
    glm::vec3 receiver;
    float radius;
    bool reached;
  };
  // A caster of radius 1 m, 3 m up over the origin.
  const Case cases[] = {
      {"the ground right under, noon sun", {0.1f, 1, 0}, {0, 0, 0}, 0.5f, true},
      {"the ground 10 m aside, noon sun", {0.1f, 1, 0}, {10, 0, 0}, 1.0f, false},
      {"a sign 20 m straight up", {0.1f, 1, 0}, {0, 23, 0}, 1.0f, false},
      {"a pit 30 m down, deeper than a shadow falls", {0.1f, 1, 0}, {0, -30, 0}, 1.0f, false},
      {"a wide ground mesh whose middle is far off", {0.1f, 1, 0}, {30, 0, 0}, 40.0f, true},
      {"low sun from +X: the shadow lies towards -X", {1, 1, 0}, {-3, 0, 0}, 0.5f, true},
      {"low sun from +X: the sunny side stays lit", {1, 1, 0}, {3, 0, 0}, 0.5f, false},
  };
  for (const Case& c : cases) {
    ShadowReach reach = SunFrom(c.towardsSun);
    reach.AddCaster({0, 3, 0}, 1.0f);
    reach.Finish(kDrop / glm::normalize(c.towardsSun).y, glm::vec3(0.0f), kMapHalfSide);
    EXPECT_EQ(reach.Reaches(c.receiver, c.radius), c.reached) << c.what;
  }
}

TEST(ShadowReach, CastersFarApartKeepTheirOwnBoxesAndCloseOnesShareOne) {
  ShadowReach apart = SunFrom({0, 1, 0.01f});
  apart.AddCaster({-15, 1, 0}, 1.0f);
  apart.AddCaster({15, 1, 0}, 1.0f);
  apart.Finish(kDrop, glm::vec3(0.0f), kMapHalfSide);
  EXPECT_EQ(apart.boxes(), 2);
  EXPECT_TRUE(apart.Reaches({-15, 0, 0}, 0.5f));
  EXPECT_TRUE(apart.Reaches({15, 0, 0}, 0.5f));
  EXPECT_FALSE(apart.Reaches({0, 0, 0}, 0.5f)) << "the road between two trucks is in no shadow";

  ShadowReach together = SunFrom({0, 1, 0.01f});
  for (float x : {0.0f, 1.5f, 3.0f, 4.5f}) together.AddCaster({x, 1, 0}, 1.0f);  // the parts of one truck
  together.Finish(kDrop, glm::vec3(0.0f), kMapHalfSide);
  EXPECT_EQ(together.boxes(), 1);
}

TEST(ShadowReach, MoreClustersThanBoxesStillCoverEveryCaster) {
  ShadowReach reach = SunFrom({0, 1, 0.01f});
  for (int i = 0; i < ShadowReach::kMaxBoxes + 3; ++i) reach.AddCaster({-30.0f + 9.0f * float(i), 1, 0}, 1.0f);
  reach.Finish(kDrop, glm::vec3(0.0f), kMapHalfSide);
  EXPECT_LE(reach.boxes(), ShadowReach::kMaxBoxes);
  for (int i = 0; i < ShadowReach::kMaxBoxes + 3; ++i)
    EXPECT_TRUE(reach.Reaches({-30.0f + 9.0f * float(i), 0, 0}, 0.5f)) << "caster " << i;
}

TEST(ShadowReach, CastersOffTheMapOrNoneAtAllReachNothing) {
  ShadowReach none = SunFrom({0, 1, 0.01f});
  none.Finish(kDrop, glm::vec3(0.0f), kMapHalfSide);
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(none.Reaches({0, 0, 0}, 100.0f));

  ShadowReach far = SunFrom({0, 1, 0.01f});
  far.AddCaster({kMapHalfSide + 10.0f, 1, 0}, 1.0f);  // beyond the map's edge: its shadow is not in it
  far.Finish(kDrop, glm::vec3(0.0f), kMapHalfSide);
  EXPECT_TRUE(far.empty());
}

}  // namespace
