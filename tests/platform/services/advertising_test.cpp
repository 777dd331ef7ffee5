// The advertising hook on the desktop: no adverts, the asked-for state kept, request flags taken
// down each frame, rewarded requests paying nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives an Advertising component through the save store and its own setters, and checks the state
// it reports back. The fixture builds a scene with that component, told which store keys are its
// request flags, and a separate object to serve as its owner. A test raises a flag in the store or
// calls the component, runs a frame where the answer is due in one, and then reads the store or
// the component.
class Owner : public engine::Component {};

struct AdvertisingHook : ::testing::Test {
  mt::test::EngineFixture fx;
  engine::Advertising* ads = nullptr;
  Owner* owner = nullptr;

  void SetUp() override {
    fx.Load([&](engine::Scene& s) {
      auto& obj = s.CreateObject("adverts");
      ads = &obj.AddComponent<engine::Advertising>(engine::AdvertRequestFlags{
          std::string(mt::keys::kPauseAdCall), std::string(mt::keys::kLvlCompleteAdCall),
          std::string(mt::keys::kRewardAdCall)});
      owner = &s.CreateObject("manager").AddComponent<Owner>();
    });
    // One frame goes by before each test body, so the component is already running when a test
    // raises its first flag.
    fx.RunFrames(1);
  }
};

TEST_F(AdvertisingHook, BannerAndRectangleRequestsAreKeptApart) {
  EXPECT_FALSE(ads->bannerShown());
  EXPECT_FALSE(ads->rectangleShown());
  ads->ShowBanner();
  EXPECT_TRUE(ads->bannerShown());
  EXPECT_FALSE(ads->rectangleShown());
  ads->ShowRectangle();
  // Hidden while the rectangle is still up, which would expose a single state shared by both.
  ads->HideBanner();
  EXPECT_FALSE(ads->bannerShown());
  EXPECT_TRUE(ads->rectangleShown());
  ads->HideRectangle();
  EXPECT_FALSE(ads->rectangleShown());
}

TEST_F(AdvertisingHook, EveryRaisedFlagIsClearedByTheNextFrame) {
  const std::string_view flags[] = {mt::keys::kPauseAdCall, mt::keys::kLvlCompleteAdCall, mt::keys::kRewardAdCall};
  for (std::string_view flag : flags) {
    SCOPED_TRACE(std::string(flag));
    fx.store().SetInt(flag, 1);
    fx.RunFrames(1);
    EXPECT_EQ(fx.store().GetInt(flag), 0);
  }
}

// Clearing the flags blindly each frame would create the keys with a value of 0; HasKey tells that
// apart from a key that was not written, which GetInt might not.
TEST_F(AdvertisingHook, AFlagLeftDownIsNotWritten) {
  fx.RunFrames(3);
  EXPECT_FALSE(fx.store().HasKey(mt::keys::kPauseAdCall));
  EXPECT_FALSE(fx.store().HasKey(mt::keys::kRewardAdCall));
}

TEST_F(AdvertisingHook, ARewardedRequestPaysNothing) {
  fx.store().SetInt(mt::keys::kCash, 700);
  ads->setRewardAmount(500);
  EXPECT_EQ(ads->rewardAmount(), 500);
  fx.store().SetInt(mt::keys::kRewardAdCall, 1);
  fx.RunFrames(1);
  EXPECT_EQ(fx.store().GetInt(mt::keys::kRewardAdCall), 0);
  // Had the offer been paid, this would read 700 + 500 = 1200.
  EXPECT_EQ(fx.store().GetInt(mt::keys::kCash), 700);
  EXPECT_EQ(ads->rewardAmount(), 0) << "the offer is withdrawn once the request is answered";
}

TEST_F(AdvertisingHook, KeepsItsBackReferenceUntilTheOwnerIsGone) {
  ads->setBackReference(owner);
  EXPECT_EQ(ads->backReference(), owner);
  fx.scene().Destroy(owner->gameObject());
  // The frame lets the destruction complete; from here on owner dangles and must not be
  // dereferenced, so only the component's answer is compared.
  fx.RunFrames(1);
  EXPECT_EQ(ads->backReference(), nullptr);
}

}  // namespace
