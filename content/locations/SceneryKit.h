#pragma once
// The materials every level's track and roadside share. The location swap of the event start
// recolours and retextures the shared ones (trees, fences, models, ramps) in place, so every
// level shows the chosen location without knowing about it.
#include <array>
#include <memory>
#include <vector>

#include "content/locations/LocationStyle.h"
#include "platform/scene/Material.h"

namespace mt::content {

struct SceneryKit {
  // Shared with the location swap (GManger's Trees, envAllFenses, envAllModles, mountainJump).
  std::vector<std::shared_ptr<engine::Material>> trees;  // one per tree kind
  std::shared_ptr<engine::Material> fence, barrier;      // envAllFenses
  std::shared_ptr<engine::Material> metal, wall, roof, rock, bark;  // envAllModles
  std::shared_ptr<engine::Material> ramp;                // mountainJump
  // The track's own.
  std::shared_ptr<engine::Material> road, ground;        // the scene's stored look, until the start mirrors Ground_Road
  std::shared_ptr<engine::Material> startLights;         // the panel whose texture the start lights swap
  std::vector<std::shared_ptr<engine::Texture>> greenlights;  // first, second and "go"
  std::shared_ptr<engine::Material> checker, water, nitro, mine, mineWreck, gate, bullets, missiles;
  // The roadside's own: lamp heads that glow, window glass dark and lit from inside, the crowd
  // (tinted per person), the lamps' streaks on a wet road.
  std::shared_ptr<engine::Material> lamp, glass, litWindow, crowd, wetStreak;
  /// The soft shade the roadside lays on the land, and by location where it falls: the ground
  /// offset of the shadow of a point one metre up.
  std::shared_ptr<engine::Material> groundShade;
  std::array<glm::vec2, kLocationCount> shadowPerMetre{};
  /// What each location grows beside its roads, by the menu's location number.
  std::array<SceneryMix, kLocationCount> scenery;
  /// The locations whose road is wet enough to mirror the lights.
  std::array<bool, kLocationCount> wetRoad{};

  std::vector<std::shared_ptr<engine::Material>> fences() const { return {fence, barrier}; }
  std::vector<std::shared_ptr<engine::Material>> models() const { return {metal, wall, roof, rock, bark}; }
};

/// Makes the kit in the scene's stored (autumn) look.
std::shared_ptr<SceneryKit> MakeSceneryKit(const LocationTable& locations);

}  // namespace mt::content
