// The payout of a finished event and what the result screen offers afterwards: the truck offer,
// the rating prompt, rewarded adverts and the xtreme announcement.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "gameplay/GManger.h"
#include "platform/services/AddressBook.h"
#include "platform/services/Advertising.h"
#include "platform/ui/Widgets.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;

// Plays one whole event per case and checks what its end writes to the save and the screen. Most
// tests put cash, truck or rating keys in the store first, start a race or xtreme level through
// EventScene, then finish it or call the GManger method behind an offer. The payout is a prize
// part plus a skill part: first place gets the full racePrice and 60, a lower place gets racePrice
// less 400 and 20. For racePrice 250 and place 3 that is -150 + 20 = -130, so 500 cash becomes
// 370. Timed panels are checked just before or after their limit.
TEST(RewardsPayout, EachPlacePaysThePrizePartAndTheSkillPart) {
  const struct {
    int racePrice, place;
    const char *prize, *skill, *total;
    int cashAfter;  // from 500
  } cases[] = {
      {1000, 1, "1000", "60", "1060", 1560},
      {1000, 2, "600", "20", "620", 1120},
      {1000, 4, "600", "20", "620", 1120},
      {250, 3, "-150", "20", "-130", 370},  // a prize below the cut pays negative
      {0, 2, "-400", "20", "-380", 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.racePrice << " place " << c.place);
    EventScene event;
    event.store().SetInt(keys::kCash, 500);
    // The price is captured by value, so the hook stored in the options keeps no reference to the
    // table row. It has to be in place before StartRace, which starts the level it alters.
    event.game.options.level = [price = c.racePrice](mt::LevelData& level) { level.racePrice = price; };
    event.StartRace(5);
    event.Finish(c.place);
    auto& gm = event.gm();
    EXPECT_EQ(gm.racePriceValue->text, c.prize);
    EXPECT_EQ(gm.skillPriceValue->text, c.skill);
    EXPECT_EQ(gm.totallevelmoney->text, c.total);
    // The saved cash and the label are compared separately, because a payout that reached only one
    // of them would leave the player looking at a wrong balance.
    EXPECT_EQ(event.store().GetInt(keys::kCash), c.cashAfter);
    EXPECT_EQ(gm.cash->text, std::to_string(c.cashAfter));
    EXPECT_TRUE(EventScene::Shown(gm.cash));
  }
}

// The sum of saved cash and payout must be clamped to the range of int, since signed overflow is
// undefined in C++. With kMax - 10 and a payout of 1060 the result stops at kMax. The last row
// pays -400 + 20 = -380 and must come out exact, which shows that the clamp does not disturb sums
// that fit.
TEST(RewardsPayout, CashAtEitherEndOfItsRangeSaturatesInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const struct {
    int cashBefore, racePrice, place, cashAfter;
  } cases[] = {
      {kMax, 1000, 1, kMax},         // a hand-edited fortune plus a prize
      {kMax - 10, 1000, 1, kMax},    // a prize that crosses the ceiling
      {kMin, 0, 2, kMin},            // a debt at the floor and a negative payout
      {kMax, 0, 2, kMax - 380},      // below the ceiling a sum is exact
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cashBefore << " + prize " << c.racePrice);
    EventScene event;
    event.store().SetInt(keys::kCash, c.cashBefore);
    event.game.options.level = [price = c.racePrice](mt::LevelData& level) { level.racePrice = price; };
    event.StartRace(5);
    event.Finish(c.place);
    EXPECT_EQ(event.store().GetInt(keys::kCash), c.cashAfter);
    EXPECT_EQ(event.gm().cash->text, std::to_string(c.cashAfter));
  }
}

// The price is a threshold that includes its own value: 3499 buys nothing, 3500 buys and leaves 0,
// and 9000 leaves 5500. A truck already marked "unlock" is not charged for again, and the
// selection stays as it was.
TEST(RewardsTruckOffer, SellsRaceTruckOneFor3500Cash) {
  const struct {
    int cash;
    std::string owned;
    int selected;
    int cashAfter, selectedAfter;
    bool sold;
  } cases[] = {
      {3499, "", 0, 3499, 0, false},
      {3500, "", 0, 0, 1, true},
      {9000, "", 2, 5500, 1, true},  // the bought truck is the one driven, not truck 3
      {9000, "unlock", 0, 9000, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    EventScene event;
    event.store().SetInt(keys::kCash, c.cash);
    event.store().SetInt(keys::kSelectedRaceCar, c.selected);
    // The ownership key is written only for the row that needs it, so the other rows start without
    // the key instead of with an empty string.
    if (!c.owned.empty()) event.store().SetString(keys::RaceCarOwned(1), c.owned);
    event.StartRace(5);
    event.gm().UnlockTruck();
    EXPECT_EQ(event.store().GetInt(keys::kCash), c.cashAfter);
    EXPECT_EQ(event.store().GetInt(keys::kSelectedRaceCar), c.selectedAfter);
    // Ownership must read "unlock" afterwards either because this call sold the truck or because
    // the row began with it, hence the "or".
    EXPECT_EQ(event.store().GetString(keys::RaceCarOwned(1)) == "unlock", c.sold || !c.owned.empty());
    EXPECT_EQ(EventScene::Shown(event.gm().unlock_2Racecar), c.sold);
    // The cash label and the timed panel are checked only after a sale.
    if (!c.sold) continue;
    EXPECT_EQ(event.gm().cash->text, std::to_string(c.cashAfter));
    event.game.fx.RunFor(3.1);
    EXPECT_FALSE(EventScene::Shown(event.gm().unlock_2Racecar)) << "the panel goes after 3 seconds";
  }
}

// The level number must divide by three: 6, 3 and 0 prompt, 5 and 2 do not. The rule holds for
// race and xtreme levels alike, and level 0 counts as a multiple. A saved kRated of 1 suppresses
// the prompt even on level 6.
TEST(RewardsRating, ThePromptFollowsEveryThirdLevelUntilRated) {
  const struct {
    std::string_view mode;
    int level;
    std::string_view phase;
    int rated;
    bool prompt;
  } cases[] = {
      {keys::kModeRace, 6, {}, 0, true},   {keys::kModeRace, 5, {}, 0, false},
      {keys::kModeRace, 6, {}, 1, false},  {keys::kModeXtreme, 3, keys::kXtremeRace, 0, true},
      {keys::kModeXtreme, 0, keys::kXtremeQualify, 0, true}, {keys::kModeXtreme, 2, keys::kXtremeRace, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.level << " rated " << c.rated);
    EventScene event;
    event.store().SetInt(keys::kRated, c.rated);
    event.Start(c.mode, c.level, c.phase);
    // Second place is enough, so the prompt does not depend on a win.
    event.Finish(2);
    EXPECT_EQ(EventScene::Shown(event.gm().rateUs), c.prompt);
  }
}

TEST(RewardsRating, RateNowRemembersAndOpensOnlyAConfiguredStorePage) {
  EventScene event;
  event.StartRace(6);
  event.Finish(1);
  ASSERT_TRUE(EventScene::Shown(event.gm().rateUs));
  // The rating is remembered and the prompt closed even though no page could be opened, so a
  // missing store address does not bring the prompt back.
  event.gm().Ratenow();
  EXPECT_EQ(event.store().GetInt(keys::kRated), 1);
  EXPECT_FALSE(EventScene::Shown(event.gm().rateUs));
  EXPECT_EQ(event.game.fx.engine().addresses().openedCount(), 0) << "no store page is set by default";

  // An address is now configured, but with a file scheme. The count must stay at 0, so having a
  // value under "store_page" is not sufficient for opening it.
  event.game.fx.engine().addresses().Set("store_page", "file:///etc/passwd");
  event.gm().Ratenow();
  EXPECT_EQ(event.game.fx.engine().addresses().openedCount(), 0) << "only http(s) addresses open";
}

TEST(RewardsAdvert, ARewardedAdvertIsAskedForAndPaysNothing) {
  EventScene event;
  event.store().SetInt(keys::kCash, 800);
  event.StartRace(5);
  // The amount goes to the adverts object and the request is raised as a flag in the store. The
  // flag lasts until the next frame, so it has to be read before RunFrames. Cash stays at 800
  // throughout, not 1050.
  event.gm().RewardCoins(250);
  EXPECT_EQ(event.gm().adverts->rewardAmount(), 250);
  EXPECT_EQ(event.store().GetInt(keys::kRewardAdCall), 1);
  event.game.fx.RunFrames(1);
  EXPECT_EQ(event.store().GetInt(keys::kRewardAdCall), 0);
  EXPECT_EQ(event.store().GetInt(keys::kCash), 800);
}

TEST(RewardsXtremePanel, TheXtremeAnnouncementShowsForFourSeconds) {
  EventScene event;
  event.StartRace(5);
  event.gm().showXtremepanel();
  EXPECT_TRUE(EventScene::Shown(event.gm().Xtrememodeunlock));
  EXPECT_TRUE(EventScene::Shown(event.gm().unLockTruck));
  // The two waits bracket the limit: at 3.9 s both objects must still be up, at 4.1 s both must be
  // gone.
  event.game.fx.RunFor(3.9);
  EXPECT_TRUE(EventScene::Shown(event.gm().Xtrememodeunlock));
  event.game.fx.RunFor(0.2);
  EXPECT_FALSE(EventScene::Shown(event.gm().Xtrememodeunlock));
  EXPECT_FALSE(EventScene::Shown(event.gm().unLockTruck));
}

}  // namespace
