#pragma once
// A data file the game ships is wrong: the message names the file and the key, so whoever
// edited it can find the mistake from the log line alone.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mt::content {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, const std::string& key, const std::string& problem)
      : std::runtime_error(file.string() + ": '" + key + "' " + problem), file_(file), key_(key) {}
  /// A problem with the file as a whole (missing, not valid JSON).
  ContentError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem), file_(file) {}

  const std::filesystem::path& file() const { return file_; }
  const std::string& key() const { return key_; }

 private:
  std::filesystem::path file_;
  std::string key_;
};

}  // namespace mt::content
