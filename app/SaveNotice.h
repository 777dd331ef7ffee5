#pragma once
// Telling the player, on screen, that their progress is not being saved.

namespace engine {
class Engine;
}

namespace mt::app {

/// From now on, when the save store stops saving (or already has), posts one notice for the
/// player in their language; the desktop front end draws it.
void TellThePlayerWhenSavingStops(engine::Engine& game);

}  // namespace mt::app
