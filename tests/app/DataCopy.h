#pragma once
// A copy of the game's data with one file changed, and a save beside it, for running the game
// binary on data it does not ship with.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "tests/support/EngineFixture.h"

namespace mt::test {

class DataCopy {
 public:
  /// `file` (under data/) gets `bytes` in place of its own.
  DataCopy(const std::string& file, const std::string& bytes) {
    std::filesystem::copy(engine::DataDir(), dir_ / "data", std::filesystem::copy_options::recursive);
    std::ofstream(dir_ / "data" / file, std::ios::trunc) << bytes;
  }
  /// The environment that points the game at the copy.
  std::vector<std::string> Env() const { return {"MT_DATA_DIR=" + (dir_ / "data").string()}; }
  std::string SaveFile() const { return (dir_ / "save.db").string(); }
  /// The shipped text of `file`, to change a part of it.
  static std::string Shipped(const std::string& file) {
    std::ifstream in(engine::DataDir() / file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  TempDir dir_;
};

}  // namespace mt::test
