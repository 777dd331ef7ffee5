#include "platform/desktop/capture/Screenshot.h"

#include <ctime>
#include <vector>

#include <png.h>

#include "platform/core/Paths.h"

namespace engine::desktop {

std::filesystem::path ScreenshotFolder() { return XdgDir("XDG_DATA_HOME", ".local/share") / "screenshots"; }

std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path file = folder / ("monster-truck-" + std::string(stamp) + ".png");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = folder / ("monster-truck-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  return file;
}

bool WriteScreenshot(const std::filesystem::path& file, GLuint framebuffer, int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "no picture to write";
    return false;
  }
  // Read without alpha (what blending left there is no part of the picture) and bottom row
  // first, as OpenGL keeps it: the PNG writer takes the rows in that order and streams them out,
  // so the picture is held once, not copied, turned round and encoded whole in memory.
  std::vector<std::uint8_t> rgb(std::size_t(width) * std::size_t(height) * 3);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGB;
  const auto bottomUp = -png_int_32(width * 3);
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), bottomUp, nullptr)) {
    error = "could not write " + file.string() + " (" + (ec ? ec.message() : std::string(image.message)) + ")";
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace engine::desktop
