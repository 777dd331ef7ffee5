#pragma once
// Saved indices used as list indices. A hand-edited save can hold any number, so an index
// outside its list falls back to the first entry, and the developer log says so.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"

namespace mt {

/// `index` when it selects an entry of a list of `count`, else the first entry (logged);
/// nothing when the list is empty.
inline std::optional<std::size_t> CheckedIndex(int index, std::size_t count, std::string_view what) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return static_cast<std::size_t>(index);
  if (count == 0) {
    engine::log::Warn(what, " ", index, " selects from an empty list");
    return std::nullopt;
  }
  engine::log::Warn(what, " ", index, " is outside its list of ", count, "; using the first entry");
  return 0;
}

}  // namespace mt
