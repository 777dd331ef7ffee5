/*
 * Hands every caller the same settings object, built on first use.
 */
#include "platform/vehicle/VehicleSettings.h"

namespace engine {

VehicleSettings& VehicleSettings::Get() {
  static VehicleSettings settings;
  return settings;
}

}  // namespace engine
