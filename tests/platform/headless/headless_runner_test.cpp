// The headless front end keeps the limits it is given: game time in an empty scene, and an end
// when no scene is loaded at all (no clock moves then).
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(HeadlessRunner, AnEmptySceneRunsExactlyTheGameTimeAskedFor) {
  mt::test::EngineFixture fx;
  fx.engine().RegisterScene(3, "Empty", [](engine::Scene&) {});
  fx.engine().LoadScene(3);
  engine::RunHeadless(fx.engine(), {.seconds = 5.0});
  EXPECT_NEAR(fx.time().time(), 5.0, fx.time().fixedDeltaTime());
}

TEST(HeadlessRunner, WithNoSceneLoadedItStopsInsteadOfWaitingForever) {
  mt::test::EngineFixture fx;
  EXPECT_FALSE(fx.engine().LoadScene(3)) << "no scene 3 is registered";
  EXPECT_LE(engine::RunHeadless(fx.engine(), {.seconds = 5.0}), 1);
  EXPECT_LE(engine::RunHeadless(fx.engine(), {}), 1);
}

}  // namespace
