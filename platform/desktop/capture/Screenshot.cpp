#include "platform/desktop/capture/Screenshot.h"

#include <ctime>

#include <stb/stb_image_write.h>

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

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
    error = "no picture to write";
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // The framebuffer's alpha is whatever blending left there; a screenshot is opaque.
  std::vector<std::uint8_t> opaque(rgba.begin(), rgba.begin() + std::ptrdiff_t(std::size_t(width) * height * 4));
  for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  if (!stbi_write_png(file.c_str(), width, height, 4, opaque.data(), width * 4)) {
    error = "could not write " + file.string() + (ec ? " (" + ec.message() + ")" : "");
    return false;
  }
  return true;
}

}  // namespace engine::desktop
