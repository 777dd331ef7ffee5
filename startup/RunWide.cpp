/*
 * Holds one shared set of values, built on the first call.
 */
#include "startup/RunWide.h"

namespace mt {

RunWideValues& RunWide() {
  static RunWideValues values;
  return values;
}

}  // namespace mt
