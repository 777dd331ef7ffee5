// The ranking late in every frame: places by position markers passed, level trucks by the way to
// their next marker, the floating labels and the player panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/GManger.h"
#include "platform/scene/Renderers.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::CarPositioning;
using mt::test::EventScene;

struct Ranking : ::testing::Test {
  EventScene event;
  std::vector<engine::Ref<CarPositioning>> trucks;  // the player first, then the opponents

  void SetUp() override {
    event.game.options.level = [](mt::LevelData& level) { level.TotalEnemies = 3; };
    event.StartRace(5);
    trucks.push_back(event.game.player()->carPos);
    for (std::size_t i = 0; i < 3; ++i) trucks.push_back(event.game.opponent(i)->carPos);
    event.gm().calculatePositions = true;  // as the green light does
  }

  void Rank(const std::vector<int>& markers) {
    for (std::size_t i = 0; i < markers.size(); ++i)
      if (trucks[i]) trucks[i]->CarPos = markers[i];
    event.game.fx.RunFrames(1);
  }
  std::vector<int> Places() {
    std::vector<int> places;
    for (const auto& truck : trucks) places.push_back(truck->position);
    return places;
  }
};

TEST_F(Ranking, CollectsEveryTrackerOnceAfterSpawning) {
  EXPECT_EQ(event.gm().CarPositioningScript.size(), 4u);
}

// Every truck has a place of its own, 1..N, and more markers passed is always ahead.
TEST_F(Ranking, PlacesFollowMarkersAndLevelTrucksStillGetPlacesOfTheirOwn) {
  const std::vector<int> cases[] = {{4, 3, 2, 1}, {1, 2, 3, 4}, {5, 5, 3, 2}, {2, 5, 5, 5}, {0, 0, 0, 0}};
  for (const auto& markers : cases) {
    SCOPED_TRACE(::testing::PrintToString(markers));
    Rank(markers);
    const std::vector<int> places = Places();
    std::vector<int> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
    for (std::size_t i = 0; i < markers.size(); ++i)
      for (std::size_t j = 0; j < markers.size(); ++j)
        if (markers[i] > markers[j]) {
          EXPECT_LT(places[i], places[j]) << "truck " << i << " against " << j;
        }
  }
  Rank({4, 3, 2, 1});
  EXPECT_EQ(Places(), (std::vector<int>{1, 2, 3, 4}));
}

// Level on markers, the truck nearer its next marker leads; the label and the panel agree.
TEST_F(Ranking, LevelTrucksAreOrderedByTheWayToTheirNextMarker) {
  engine::GameObject& marker = event.game.fx.scene().CreateObject("NextMarker");
  for (const auto& truck : trucks) truck->markers = {&marker};
  for (const std::size_t nearer : {std::size_t(0), std::size_t(1)}) {
    SCOPED_TRACE(nearer);
    marker.transform().setPosition(trucks[nearer]->transform().position());
    Rank({6, 6, 2, 1});
    EXPECT_EQ(trucks[nearer]->position, 1);
    EXPECT_EQ(trucks[1 - nearer]->position, 2);
  }
  EXPECT_EQ(event.gm().playerUi_Value->text, "2/4");
  EXPECT_EQ(trucks[1]->postionText->text, "1st");
}

TEST_F(Ranking, LabelsAndThePlayerPanelShowThePlaces) {
  Rank({5, 4, 3, 2});
  std::vector<std::string> labels;
  for (const auto& truck : trucks) labels.push_back(truck->postionText->text);
  EXPECT_EQ(labels, (std::vector<std::string>{"1st", "2nd", "3rd", "4th"}));
  EXPECT_EQ(event.gm().playerUi_Value->text, "1/4");
  Rank({3, 5, 9, 2});
  EXPECT_EQ(trucks[0]->postionText->text, "3rd");
  EXPECT_EQ(event.gm().playerUi_Value->text, "3/4");
}

// On the grid nobody has passed a marker: the trucks still stand on distinct places, and the
// player panel says the player's own one.
TEST(RankingStart, TrucksOnTheGridHoldDistinctPlacesThatTheHudAgreesWith) {
  EventScene event;
  event.game.options.level = [](mt::LevelData& level) { level.TotalEnemies = 2; };
  event.StartRace(5);
  event.gm().calculatePositions = true;
  event.game.fx.RunFrames(1);
  std::vector<int> places = {event.game.player()->carPos->position, event.game.opponent(0)->carPos->position,
                             event.game.opponent(1)->carPos->position};
  EXPECT_EQ(event.gm().playerUi_Value->text, std::to_string(places[0]) + "/3");
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<int>{1, 2, 3}));
}

TEST_F(Ranking, ADestroyedTruckStillCountsForTheOthers) {
  Rank({3, 6, 2, 1});
  event.game.fx.scene().Destroy(trucks[1]->gameObject());
  Rank({3, 6, 2, 1});
  ASSERT_FALSE(trucks[1]);
  EXPECT_EQ(trucks[0]->position, 2) << "the gone leader still ranks ahead";
  EXPECT_EQ(trucks[2]->position, 3);
  EXPECT_EQ(trucks[3]->position, 4);
}

TEST_F(Ranking, NothingIsRankedWhileSwitchedOff) {
  Rank({4, 3, 2, 1});
  event.gm().calculatePositions = false;
  Rank({1, 2, 3, 4});
  EXPECT_EQ(Places(), (std::vector<int>{1, 2, 3, 4}));
}

// The place labels come from the player's language; right-to-left ones are shaped, so the word
// and the number stay apart and in order.
TEST(RankingLanguage, PlaceLabelsSpeakThePlayersLanguage) {
  const struct {
    int language;
    std::string third;
  } cases[] = {{0, "3rd"}, {1, engine::ShapeRightToLeft("\u0627\u0644\u0645\u0631\u0643\u0632 3")}, {2, "3e"}, {4, "3."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    EventScene event;
    event.store().SetInt(mt::keys::kLanguage, c.language);
    event.game.options.level = [](mt::LevelData& level) { level.TotalEnemies = 2; };
    event.StartRace(5);
    event.gm().calculatePositions = true;
    event.game.player()->carPos->CarPos = 0;
    event.game.fx.RunFrames(1);
    EXPECT_EQ(event.game.player()->carPos->postionText->text, c.third);
  }
}

TEST(RankingLanguage, TheLapAndCheckpointLabelsSpeakThePlayersLanguage) {
  const std::string arabicLap = "\u0627\u0644\u0644\u0641\u0629 1/3";
  const std::string arabicCheckpoints = "\u0646\u0642\u0627\u0637 \u0627\u0644\u062a\u0641\u062a\u064a\u0634 0/2";
  const struct {
    int language, level;
    std::string expected;
  } cases[] = {
      {0, 19, "Laps:1/3"},
      {1, 19, engine::ShapeRightToLeft(arabicLap)},
      {2, 19, "Tours : 1/3"},
      {0, 29, "Check Points :0/2"},
      {1, 29, engine::ShapeRightToLeft(arabicCheckpoints)},
      {4, 29, "Kontrollpunkte: 0/2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "language " << c.language << " level " << c.level);
    EventScene event;
    event.store().SetInt(mt::keys::kLanguage, c.language);
    event.StartRace(c.level);
    const auto& label = c.level == 19 ? event.gm().Laps : event.gm().checkpoints;
    EXPECT_EQ(label->text, c.expected);
  }
}

}  // namespace
