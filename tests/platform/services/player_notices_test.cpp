// Notices for the player: each topic told once, one notice at a time, each on screen for its
// time from the frame it first shows.
#include <gtest/gtest.h>

#include "platform/services/PlayerNotices.h"

namespace {

using engine::PlayerNotices;
constexpr double kShow = PlayerNotices::kShowSeconds;

TEST(PlayerNotices, EachTopicIsToldOnceForItsTimeFromWhenItFirstShows) {
  PlayerNotices notices;
  EXPECT_EQ(notices.Showing(0.0), "");
  notices.Post("save", "not saved");
  notices.Post("save", "not saved, again");
  EXPECT_EQ(notices.Showing(100.0), "not saved") << "its time starts when it first shows";
  EXPECT_EQ(notices.Showing(100.0 + kShow - 0.01), "not saved");
  EXPECT_EQ(notices.Showing(100.0 + kShow), "");
  notices.Post("save", "not saved, once more");
  EXPECT_EQ(notices.Showing(200.0), "") << "a topic told once is never told again";
}

TEST(PlayerNotices, NoticesOfDifferentTopicsFollowEachOther) {
  PlayerNotices notices;
  notices.Post("save", "first");
  notices.Post("pad", "second");
  EXPECT_EQ(notices.Showing(10.0), "first");
  EXPECT_EQ(notices.Showing(10.0 + kShow), "second");
  EXPECT_EQ(notices.Showing(10.0 + 2 * kShow - 0.01), "second");
  EXPECT_EQ(notices.Showing(10.0 + 2 * kShow), "");
}

}  // namespace
