// An armed truck's health and its bar: the colour bands, the bands' edges that keep the colour,
// a shielded hit, and the hits that keep coming once the truck is down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/TruckHealth.h"

namespace mt {
namespace {

TEST(TruckHealth, TheBarColourFollowsTheHitsAndKeepsItOnTheBandEdges) {
  using C = HealthColour;
  struct Case {
    std::vector<float> hits;  // 0 stands for a hit taken behind the shield
    float points, fill;  // fill: the bar after the last hit that counted
    C colour;
    bool down;
  };
  const Case cases[] = {
      {{20}, 80, 0.8f, C::Green, false},
      {{25}, 75, 0.75f, C::Green, false},          // three quarters: green stays green
      {{70}, 30, 0.3f, C::Yellow, false},
      {{70, 5}, 25, 0.25f, C::Yellow, false},      // a quarter: yellow stays yellow
      {{80}, 20, 0.2f, C::Red, false},
      {{80, 0}, 20, 0.2f, C::Red, false},         // the shield keeps health but the bar is recoloured
      {{30, 70}, 0, 0.0f, C::Red, true},          // enemy: 30 then 70 destroys
      {{30, 80}, 0, -0.1f, C::Red, true},          // past empty reads as 0
      {{100, 15, 15}, 0, 0.0f, C::Red, true},     // later hits leave the bar alone but report it down again
  };
  for (const Case& c : cases) {
    std::string label;
    TruckHealth h;
    bool down = false;
    for (float hit : c.hits) {
      down = h.Hit(hit);
      label += std::to_string(static_cast<int>(hit)) + " ";
    }
    EXPECT_FLOAT_EQ(h.points, c.points) << label;
    EXPECT_FLOAT_EQ(h.fraction, c.fill) << label;
    EXPECT_EQ(h.colour, c.colour) << label;
    EXPECT_EQ(down, c.down) << label;
  }
}

TEST(TruckHealth, ABandEdgeKeepsWhicheverColourTheBarHad) {
  for (HealthColour shown : {HealthColour::Green, HealthColour::Yellow, HealthColour::Red}) {
    EXPECT_EQ(BarColour(shown, 0.25f), shown);
    EXPECT_EQ(BarColour(shown, 0.75f), shown);
  }
  EXPECT_EQ(BarColour(HealthColour::Red, 0.3f), HealthColour::Yellow);
  EXPECT_EQ(BarColour(HealthColour::Green, 0.76f), HealthColour::Green);
  EXPECT_EQ(BarColour(HealthColour::Green, 0.2f), HealthColour::Red);
}

}  // namespace
}  // namespace mt
