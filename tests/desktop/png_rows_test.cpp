// PNGs written a row at a time come back as they were drawn, top row first; a file that cannot
// be written is an error with a reason, not a half-written file.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <vector>

#include "platform/desktop/capture/PngRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::desktop::WritePngRows;

// Row y, pixel x: red counts across, green down, blue marks every other row.
std::vector<std::uint8_t> Row(int width, int y) {
  std::vector<std::uint8_t> rgb;
  // Across 37 pixels red stays below 256 (36 x 7 = 252). Green wraps, as 69 x 5 = 345 becomes 89,
  // but no two of the 70 rows share a value, so a swapped row shows.
  for (int x = 0; x < width; ++x) rgb.insert(rgb.end(), {std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t(y % 2 ? 255 : 0)});
  return rgb;
}

TEST(PngRows, RowsComeBackInTheOrderTheyWereGiven) {
  mt::test::TempDir dir;
  const int width = 37, height = 70;
  // Kept outside the callback because the writer reads through the returned pointer after the
  // callback has ended; each call replaces the row before.
  std::vector<std::uint8_t> held;
  std::vector<int> asked;
  std::string error;
  ASSERT_TRUE(WritePngRows(dir / "rows.png", width, height,
                           [&](int y) {
                             asked.push_back(y);
                             held = Row(width, y);
                             return held.data();
                           },
                           error))
      << error;
  ASSERT_EQ(asked.size(), std::size_t(height));
  EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end())) << "top row first, each once";

  int w = 0, h = 0, channels = 0;
  // The final 3 sets the channels of the returned pixels, while `channels` reports what the file
  // itself holds, so an alpha channel in the file would still be noticed.
  unsigned char* pixels = stbi_load((dir / "rows.png").c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(w, width);
  ASSERT_EQ(h, height);
  EXPECT_EQ(channels, 3) << "no alpha channel";
  for (int y = 0; y < height; ++y) {
    const auto expected = Row(width, y);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), pixels + std::size_t(y) * width * 3)) << "row " << y;
  }
  // The pixels belong to stb_image's allocator and go back through its own call.
  stbi_image_free(pixels);
}

TEST(PngRows, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
  mt::test::TempDir dir;
  // One row of four RGB pixels, handed out for every y.
  const std::vector<std::uint8_t> row(3 * 4, 128);
  const auto source = [&](int) { return row.data(); };
  std::string error;
  EXPECT_FALSE(WritePngRows(dir / "no-such-folder" / "shot.png", 4, 4, source, error));
  EXPECT_NE(error.find("could not write"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

TEST(PngRows, ADiskThatRefusesTheWriteIsAnError) {
  // On Linux /dev/full opens normally but refuses writes as if the disk were full, so the error
  // comes from writing and not from opening.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::vector<std::uint8_t> row(3 * 64, 200);
  std::string error;
  EXPECT_FALSE(WritePngRows("/dev/full", 64, 64, [&](int) { return row.data(); }, error));
  EXPECT_NE(error.find("could not write /dev/full"), std::string::npos) << error;
}

TEST(PngRows, NothingToWriteIsAnError) {
  mt::test::TempDir dir;
  const std::vector<std::uint8_t> row(3 * 4, 128);
  std::string error;
  // The row source is valid here; the zero width alone has to be refused, before a file appears.
  EXPECT_FALSE(WritePngRows(dir / "empty.png", 0, 4, [&](int) { return row.data(); }, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
}

}  // namespace
