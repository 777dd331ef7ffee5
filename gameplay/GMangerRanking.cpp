// GManger: the ranking of the trucks by the position markers they have passed.
#include <algorithm>
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/LevelGroups.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/ui/Widgets.h"
#include "race/CarPositioning.h"
#include "race/PlayerRace_Manager.h"

namespace mt {

void GManger::CarPosSet() {
  CarPositioningScript.clear();
  rankedCarPos.clear();
  for (CarPositioning* tracker : scene().FindObjectsOfType<CarPositioning>()) {
    CarPositioningScript.emplace_back(tracker);
    rankedCarPos.push_back(tracker->CarPos);
  }
}

void GManger::UpdatePositions() {
  if (!calculatePositions) return;
  rankedCarPos.resize(CarPositioningScript.size(), 0);
  for (std::size_t i = 0; i < CarPositioningScript.size(); ++i)
    if (const CarPositioning* tracker = CarPositioningScript[i].get()) rankedCarPos[i] = tracker->CarPos;

  const int trucks = static_cast<int>(rankedCarPos.size());
  for (std::size_t i = 0; i < CarPositioningScript.size(); ++i) {
    // Trucks level on markers share the worse place: two leaders level are both 2nd.
    const int behind = static_cast<int>(
        std::count_if(rankedCarPos.begin(), rankedCarPos.end(), [&](int other) { return other < rankedCarPos[i]; }));
    Position = trucks - behind;
    CarPositioning* tracker = CarPositioningScript[i].get();
    if (!tracker) continue;  // a destroyed truck still counted for the others
    tracker->position = Position;
    if (tracker->postionText)
      tracker->postionText->text = Position >= 1 && Position <= static_cast<int>(placeLabels.size())
                                       ? placeLabels[Position - 1]
                                       : std::to_string(Position);
  }

  if (playerUi_Value && racemanager && racemanager->carPos)
    playerUi_Value->text =
        std::to_string(racemanager->carPos->position) + "/" + std::to_string(Totalenemy.size() + 1);
}

}  // namespace mt
