#include "platform/desktop/window/SdlVideo.h"

#include <cstdlib>

#include <SDL.h>

namespace engine::desktop {
namespace {

bool Set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

}  // namespace

bool NoDisplayToShow() { return !Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"); }

SdlVideo::SdlVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("could not start video: ") + SDL_GetError();
    return;
  }
  ok_ = true;
}

SdlVideo::~SdlVideo() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine::desktop
