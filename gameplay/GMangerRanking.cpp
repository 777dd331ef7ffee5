// GManger: the ranking of the trucks by the position markers they have passed.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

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

namespace {

/// The trackers' indices from the leader back: most markers passed first; level on markers, the
/// one nearer its next marker; level on both, the earlier spawned. Places are always 1..N, so the
/// HUD and the labels never show two trucks on one place.
std::vector<std::size_t> RaceOrder(const std::vector<int>& markersPassed, const std::vector<float>& toNextMarker) {
  std::vector<std::size_t> order(markersPassed.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (markersPassed[a] != markersPassed[b]) return markersPassed[a] > markersPassed[b];
    return toNextMarker[a] < toNextMarker[b];
  });
  return order;
}

}  // namespace

void GManger::UpdatePositions() {
  if (!calculatePositions) return;
  rankedCarPos.resize(CarPositioningScript.size(), 0);
  // A destroyed truck keeps its last count and ranks behind the living level with it.
  std::vector<float> toNextMarker(CarPositioningScript.size(), std::numeric_limits<float>::infinity());
  for (std::size_t i = 0; i < CarPositioningScript.size(); ++i)
    if (const CarPositioning* tracker = CarPositioningScript[i].get()) {
      rankedCarPos[i] = tracker->CarPos;
      toNextMarker[i] = tracker->ToNextMarker();
    }

  const std::vector<std::size_t> order = RaceOrder(rankedCarPos, toNextMarker);
  for (std::size_t place = 0; place < order.size(); ++place) {
    Position = static_cast<int>(place) + 1;
    CarPositioning* tracker = CarPositioningScript[order[place]].get();
    if (!tracker) continue;  // a destroyed truck still counted for the others
    tracker->position = Position;
    if (tracker->postionText)
      tracker->postionText->text = Position <= static_cast<int>(placeLabels.size()) ? placeLabels[Position - 1]
                                                                                     : std::to_string(Position);
  }

  // Out of every truck that holds a place, wrecks included: counting only the living ones read
  // "4/3" after a kill.
  if (playerUi_Value && racemanager && racemanager->carPos)
    playerUi_Value->text =
        std::to_string(racemanager->carPos->position) + "/" + std::to_string(order.size());
}

}  // namespace mt
