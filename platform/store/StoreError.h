#pragma once
#include <stdexcept>

namespace engine {

/// The save file cannot be used because another process holds it locked: most likely a second
/// running copy of the game, which keeps the player's progress in it.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
