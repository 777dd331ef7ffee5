#pragma once
// How the race clocks write their numbers: two digits at least ("07", "42", "123", "-01").
#include <string>

namespace mt {

/// `value` with a leading 0 when it has one digit; the sign goes in front ("-01").
inline std::string TwoDigits(int value) {
  if (value < 0) return "-" + TwoDigits(-value);
  return (value < 10 ? "0" : "") + std::to_string(value);
}

/// "mm:ss", for example 03:07 or 10:00.
inline std::string MinutesSeconds(int minutes, int seconds) { return TwoDigits(minutes) + ":" + TwoDigits(seconds); }

}  // namespace mt
