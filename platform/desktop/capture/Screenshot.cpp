#include "platform/desktop/capture/Screenshot.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/desktop/capture/PngRows.h"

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
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Read a band of rows at a time, without alpha (what blending left there is no part of the
  // picture), as the PNG writer asks for them: a few hundred kilobytes instead of the frame,
  // copied and encoded whole in memory.
  constexpr int kBandRows = 32;
  const std::size_t rowBytes = std::size_t(width) * 3;
  std::vector<std::uint8_t> band(rowBytes * kBandRows);
  int first = 0, count = 0;  // the picture rows [first, first + count) are in the band
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const RowSource row = [&](int y) {
    if (y < first || y >= first + count) {
      first = y;
      count = std::min(kBandRows, height - y);
      // OpenGL counts rows from the bottom, and reads the lowest first.
      glReadPixels(0, height - y - count, width, count, GL_RGB, GL_UNSIGNED_BYTE, band.data());
    }
    return band.data() + std::size_t(first + count - 1 - y) * rowBytes;
  };
  if (WritePngRows(file, width, height, row, error)) return true;
  if (ec) error += "; " + ec.message();
  return false;
}

}  // namespace engine::desktop
