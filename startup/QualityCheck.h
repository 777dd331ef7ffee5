#pragma once
// Put on scene objects that low-end devices go without: on tier 1 the object is destroyed the
// moment it becomes active (an object that starts inactive lives until then).
#include "platform/core/Component.h"

namespace mt {

class QualityCheck : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace mt
