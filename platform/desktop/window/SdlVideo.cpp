#include "platform/desktop/window/SdlVideo.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/desktop/gl/DriverAllocations.h"

namespace engine::desktop {
namespace {

bool Set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// The SDL drivers that show a window on the displays the environment names, best first.
std::string ScreenDrivers() {
  std::string drivers = Set("DISPLAY") ? "x11" : "";
  if (Set("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

std::string NamedDisplays() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (Set(variable)) named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
  return named;
}

}  // namespace

bool NoDisplayToShow() { return !Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"); }

SdlVideo::SdlVideo(bool onScreen) {
  const bool pinned = onScreen && !Set("SDL_VIDEODRIVER") && !ScreenDrivers().empty();
  if (pinned) SDL_SetHint(SDL_HINT_VIDEODRIVER, ScreenDrivers().c_str());
  bool started = false;
  {
    // SDL asks the session bus on the way, and libdbus keeps (and, when it cannot find one for
    // the display named, loses) a little memory of its own: not the game's to answer for.
    [[maybe_unused]] DriverAllocations library;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (pinned) SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // later hidden windows may draw anywhere
  if (!started) {
    error_ = pinned ? "cannot open the display (" + NamedDisplays() + "): " + SDL_GetError()
                    : std::string("could not start video: ") + SDL_GetError();
    return;
  }
  ok_ = true;
}

SdlVideo::~SdlVideo() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine::desktop
