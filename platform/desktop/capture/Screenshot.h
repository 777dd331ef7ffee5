#pragma once
// Screenshots as PNG files: F12 in the game, or the frame at a given game time for tools and
// tests (the picture then goes where the command line says).
#include <filesystem>
#include <string>

#include <epoxy/gl.h>

namespace engine::desktop {

/// $XDG_DATA_HOME/monster-truck/screenshots (~/.local/share/... when unset).
std::filesystem::path ScreenshotFolder();
/// A new file name in the folder, named by the local time it was taken.
std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder);

/// Writes the `width` x `height` pixels of `framebuffer` (0: the window's) as an opaque PNG,
/// making the folders it needs. False, with the reason in `error`, when it could not be written.
bool WriteScreenshot(const std::filesystem::path& file, GLuint framebuffer, int width, int height, std::string& error);

}  // namespace engine::desktop
