#pragma once
// A wreck left where an armed truck died: each time it shows it goes up in flames with a bang
// and removes itself 8 seconds later.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace mt {

class BodyDestroy : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> destroySound;
  engine::Ref<engine::GameObject> explosion;

  void Awake() override;
  void OnEnable() override;

 private:
  void Destroybody();
};

}  // namespace mt
