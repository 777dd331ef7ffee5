/*
 * Keeps the open SDL controllers in a map keyed by joystick instance id and forwards plugging,
 * buttons and axes to the input state. Handle takes one event at a time and reports whether it was
 * a controller event, even when it had nothing to do for it. The destructor closes the pads still
 * open before it gives the subsystem back.
 */
#include "platform/desktop/input/SdlPads.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"

namespace engine::desktop {

SdlPads::SdlPads() {
  ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ok_) log::Warn("game pads are not available: ", SDL_GetError());
  // Pads already plugged in arrive as "device added" events, like the ones plugged in later.
}

SdlPads::~SdlPads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlPads::Handle(const SDL_Event& e, InputState& state, bool& lost) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      if (!pad) {
        log::Warn("a game pad was plugged in but could not be opened: ", SDL_GetError());
        return true;
      }
      // The added event carries a device index, while the removed, button and axis events carry
      // the instance id, so the map is keyed by the latter.
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      if (pads_.count(id)) {
        SDL_GameControllerClose(pad);  // announced twice: it is open already
        return true;
      }
      pads_[id] = pad;
      state.ConnectPad(id);
      log::Info("game pad connected: ", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "(unnamed)");
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto it = pads_.find(e.cdevice.which);
      if (it == pads_.end()) return true;
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
      state.DisconnectPad(e.cdevice.which);
      lost = true;
      log::Info("game pad disconnected");
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button < kPadButtonCount)
        state.SetPadButton(e.cbutton.which, PadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // SDL axes run from -32768 to 32767, so the lowest value divides to just under -1 and is
      // clamped.
      if (e.caxis.axis < kPadAxisCount)
        state.SetPadAxis(e.caxis.which, PadAxis(e.caxis.axis), std::max(-1.0f, float(e.caxis.value) / 32767.0f));
      return true;
    default:
      return false;
  }
}

void SdlPads::PlayRumble(InputState& state) {
  const auto request = state.TakeRumble();
  if (!request) return;
  // Strength must lie in 0 to 1 to fit 16 bits: 1 gives 65535 for the low motor and 49151 for the
  // high one.
  const auto low = Uint16(request->strength * 0xFFFF), high = Uint16(request->strength * 0xBFFF);
  for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, low, high, Uint32(request->seconds * 1000.0f));
}

}  // namespace engine::desktop
