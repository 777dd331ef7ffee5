#include "startup/DeviceTier.h"

namespace mt {

int DeviceTierForMemory(int memoryMb) {
  if (memoryMb <= 2048) return 1;
  if (memoryMb <= 3072) return 3;
  return 4;
}

}  // namespace mt
