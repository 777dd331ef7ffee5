/*
 * Removes its object on enabling when the tier saved by RecordDeviceTier is 1, so that tier must
 * be stored first.
 */
#include "startup/QualityCheck.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {

void QualityCheck::OnEnable() {
  if (store().GetInt(keys::kLowerDvc) == 1) scene().Destroy(gameObject());
}

}  // namespace mt
