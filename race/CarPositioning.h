#pragma once
// The position tracker on every truck: markers passed, place, and the floating place label.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class TextLabel3D;
}

namespace mt {

class CarPositioning : public engine::Component {
 public:
  int position = 0;                          // 1 = leading; written by the ranking
  engine::Ref<engine::TextLabel3D> postionText;
  int CarPos = 0;                            // position markers passed
  bool hidepositiontext = false;
  /// The truck's own position markers in route order, set by the spawner; a passed one is off.
  std::vector<engine::Ref<engine::GameObject>> markers;

  /// Metres to the first of `markers` still to pass: of two trucks level on markers, the nearer is
  /// ahead. Unknown (no markers, or all passed) reads as infinitely far.
  float ToNextMarker() const;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

/// One opponent's position markers, a plain record of the level data.
struct EnemyPosSystem {
  std::vector<engine::Ref<engine::GameObject>> enemypossytem;
};

}  // namespace mt
