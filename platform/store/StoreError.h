#pragma once
#include <stdexcept>

namespace engine {

/// The save file could not be used at all: not even a fresh one could be made in its place, or
/// another running copy of the game holds it locked.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
