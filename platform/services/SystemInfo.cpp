/*
 * Multiplies the physical page count by the page size in long long, then divides down to whole
 * megabytes.
 */
#include "platform/services/SystemInfo.h"

#include <unistd.h>

namespace engine {

int ReadSystemMemoryMb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return int((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

}  // namespace engine
