#pragma once
// Reading the game's JSON data files with every mistake reported as a ContentError that names
// the file and the full key path ("levels[3].laps"). The file remembers which keys its readers
// asked for, so a key nobody reads (a misspelt one, one of another kind of record) is an error
// too; "about" may stand in any object, as a comment for whoever edits the file.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/common/ContentError.h"

namespace mt::content {

/// The keys read so far of each object of one document.
using ReadKeys = std::map<const nlohmann::json*, std::set<std::string>>;

/// A JSON value together with where it came from.
class JsonNode {
 public:
  JsonNode(std::filesystem::path file, std::string path, const nlohmann::json* value, std::shared_ptr<ReadKeys> read)
      : file_(std::move(file)), path_(std::move(path)), value_(value), read_(std::move(read)) {}

  const std::filesystem::path& file() const { return file_; }
  const std::string& path() const { return path_; }
  const nlohmann::json& raw() const { return *value_; }

  bool Has(const std::string& key) const;
  /// A member that must be there.
  JsonNode operator[](const std::string& key) const;
  /// Elements of an array member that must be there.
  std::vector<JsonNode> Array(const std::string& key) const;
  /// Element `i` of this array.
  JsonNode At(std::size_t i) const;
  /// Members of an object, each counting as read (nlohmann keeps them sorted; order does not
  /// matter here).
  std::vector<std::pair<std::string, JsonNode>> Members() const;

  int Int(const std::string& key, int min, int max) const;
  int IntOr(const std::string& key, int fallback, int min, int max) const;
  float Float(const std::string& key, float min, float max) const;
  float FloatOr(const std::string& key, float fallback, float min, float max) const;
  bool BoolOr(const std::string& key, bool fallback) const;
  std::string String(const std::string& key) const;
  std::string StringOr(const std::string& key, const std::string& fallback) const;
  /// One of `allowed`.
  std::string Word(const std::string& key, const std::vector<std::string>& allowed) const;
  glm::vec2 Vec2Or(const std::string& key, const glm::vec2& fallback) const;
  /// RGB or RGBA, each component 0..1.
  glm::vec4 Colour(const std::string& key) const;
  glm::vec4 ColourOr(const std::string& key, const glm::vec4& fallback) const;

  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

 private:
  std::string KeyPath(const std::string& key) const;
  std::vector<float> Numbers(const std::string& key) const;

  std::filesystem::path file_;
  std::string path_;
  const nlohmann::json* value_;
  std::shared_ptr<ReadKeys> read_;
};

/// A parsed data file; keeps the document alive for the nodes taken from it.
class JsonFile {
 public:
  /// Reads and parses the file; a missing or malformed file is a ContentError naming it.
  explicit JsonFile(std::filesystem::path file);
  JsonNode root() const { return JsonNode(file_, "", &doc_, read_); }
  const std::filesystem::path& file() const { return file_; }
  /// Once the file is read: a key no reader asked for is a ContentError naming its path.
  void RejectUnreadKeys() const;

 private:
  std::filesystem::path file_;
  nlohmann::json doc_;
  std::shared_ptr<ReadKeys> read_ = std::make_shared<ReadKeys>();
};

}  // namespace mt::content
