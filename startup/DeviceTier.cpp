/*
 * Turns the measured system memory into two ratings, a tier and a quality level. RecordDeviceTier
 * saves the tier for later readers such as QualityCheck and also passes it straight to the engine.
 */
#include "startup/DeviceTier.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {

int DeviceTierForMemory(int memoryMb) {
  // The limits are tested in rising order and each is inclusive: 2048 gives 1, 2049 gives 3, 3073
  // gives 4. No input yields 2.
  if (memoryMb <= 2048) return 1;
  if (memoryMb <= 3072) return 3;
  return 4;
}

// Unknown memory counts as high here although its tier is 1: 0 gives 1, 3072 gives 0, 3073 gives
// 1.
int QualityLevelForMemory(int memoryMb) { return memoryMb < 1 || memoryMb > kHighQualityMemoryMb ? 1 : 0; }

int RecordDeviceTier(engine::Engine& engine) {
  const int memory = engine.systemMemoryMb();
  const int tier = DeviceTierForMemory(memory);
  engine.store().SetInt(keys::kLowerDvc, tier);
  engine.setDeviceTier(tier);  // the renderer sizes its text rasters by it
  engine::log::Info("device: ", memory, " MB of memory, tier ", tier);
  return tier;
}

}  // namespace mt
