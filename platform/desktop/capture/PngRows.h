#pragma once
// PNG files written a row at a time, top row first, so a picture never has to be whole in
// memory to be saved.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::desktop {

/// Gives row `y` of the picture (0 is the top): width * 3 bytes of RGB, valid until the next call.
using RowSource = std::function<const std::uint8_t*(int y)>;

/// Writes an 8-bit RGB PNG of `width` x `height` pixels to `file`, asking `row` for each row in
/// order. False, with the reason in `error`, when it could not be written (no file is left).
bool WritePngRows(const std::filesystem::path& file, int width, int height, const RowSource& row, std::string& error);

}  // namespace engine::desktop
