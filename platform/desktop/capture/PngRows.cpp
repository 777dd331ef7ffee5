/*
 * Streams rows from a callback through libpng into a C file, turning libpng's error jumps into a
 * false result with a message. Encoding is kept in its own function so the file is closed on both
 * outcomes, and a failed write removes the partial file.
 */
#include "platform/desktop/capture/PngRows.h"

#include <cstdio>
#include <cstring>

#include <png.h>

namespace engine::desktop {
namespace {

struct Failure {
  char message[256] = "";
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  // The text is copied into the caller's buffer, cut to 255 characters, so it is still there after
  // the jump.
  auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // nothing a player could act on

// libpng reports errors by jumping back here, past any destructor: nothing in this frame may
// need one.
bool Encode(std::FILE* out, int width, int height, const RowSource& row, Failure& failure) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // The jump target is set before any writing call. A failed info allocation shares this cleanup,
  // which accepts a null info.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, row(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngRows(const std::filesystem::path& file, int width, int height, const RowSource& row, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "no picture to write";
    return false;
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "could not write " + file.string() + " (" + std::strerror(errno) + ")";
    return false;
  }
  Failure failure;
  const bool encoded = Encode(out, width, height, row, failure);
  // Closing flushes buffered data, so a full disk may show only here; a file counts as written
  // only if this succeeds too.
  const bool closed = std::fclose(out) == 0;
  if (encoded && closed) return true;
  error = "could not write " + file.string() + " (" + (encoded ? std::string("the disk refused the end of it") : failure.message) + ")";
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);  // never a device
  return false;
}

}  // namespace engine::desktop
