#pragma once
// Game pads through SDL's game-controller layer, plugged in and out at any time: a pad that
// arrives is opened and feeds the input state at once; one that leaves lets go of everything it
// held (and the front end pauses a running event). Rumble requests play on every pad.
#include <map>

#include <SDL.h>

namespace engine {
class InputState;
}

namespace engine::desktop {

class SdlPads {
 public:
  SdlPads();
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  /// Handles a controller event; `lost` is set when a pad went away. False for other events.
  bool Handle(const SDL_Event& event, InputState& state, bool& lost);
  /// Plays the input state's pending rumble request, if rumble is on.
  void PlayRumble(InputState& state);
  int count() const { return int(pads_.size()); }

 private:
  bool ok_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace engine::desktop
