#pragma once
// SDL's video (and event) subsystem, held for as long as a window may exist. Kept counted, so
// the front end and offscreen renderers in one process can come and go independently.
#include <string>

namespace engine::desktop {

class SdlVideo {
 public:
  /// Starts video; `ok()` is false (and `error()` says why) when there is no display to use.
  /// `onScreen`: the window is for the player to see, so unless SDL_VIDEODRIVER chooses a driver
  /// only those of the displays named (DISPLAY, WAYLAND_DISPLAY) are tried, and a display that
  /// cannot be opened is an error rather than a quiet fallback to drawing where nobody sees it.
  explicit SdlVideo(bool onScreen);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  std::string error_;
};

/// Nothing to show a window on: no SDL_VIDEODRIVER chosen and neither an X nor a Wayland display
/// named. (SDL would quietly fall back to drawing where nobody sees it.)
bool NoDisplayToShow();

}  // namespace engine::desktop
