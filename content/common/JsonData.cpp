/*
 * Reads shipped JSON files strictly, turning each problem found into a ContentError that names the
 * file and the key path. JsonFile loads the document, and JsonNode walks it, checking type and
 * range as values are fetched. Nodes share one record of the keys read, kept per JSON object by
 * its address. RejectUnreadKeys compares that record with the document, so it belongs after all
 * reading is done; called earlier, it would reject keys that are still to be read.
 */
#include "content/common/JsonData.h"

#include <fstream>
#include <sstream>

namespace mt::content {

JsonFile::JsonFile(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_);
  if (!in) throw ContentError(file_, "cannot be opened");
  try {
    doc_ = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's own error is rethrown as ContentError, so callers meet one error type and the
    // message gains the file name.
    throw ContentError(file_, std::string("is not valid JSON: ") + e.what());
  }
  if (!doc_.is_object()) throw ContentError(file_, "must hold a JSON object at the top");
}

namespace {

/// The comment key every object may hold.
constexpr const char* kAboutKey = "about";

// Top-level keys get no leading dot: an empty path and "a" give "a", while "a" and "b" give "a.b".
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

void RejectUnread(const std::filesystem::path& file, const std::string& path, const nlohmann::json& value,
                  const ReadKeys& read) {
  if (value.is_array()) {
    // Array elements have no keys of their own, so only the path grows, as in "list[1]", and the
    // search goes on inside each one.
    for (std::size_t i = 0; i < value.size(); ++i)
      RejectUnread(file, path + "[" + std::to_string(i) + "]", value[i], read);
    return;
  }
  if (!value.is_object()) return;
  // An object that was never looked into has no entry, so its first key other than the comment key
  // is rejected; an empty object passes.
  const auto keys = read.find(&value);
  for (auto it = value.begin(); it != value.end(); ++it) {
    // The comment key is skipped together with whatever it holds.
    if (it.key() == kAboutKey) continue;
    if (keys == read.end() || !keys->second.count(it.key()))
      throw ContentError(file, Join(path, it.key()), "is not a key the game reads here");
    RejectUnread(file, Join(path, it.key()), it.value(), read);
  }
}

/// "is 7, outside 0..5": the complaint about a number out of its range.
template <class Number, class Bound>
std::string OutsideRange(Number n, Bound min, Bound max) {
  // Value and bounds have separate types because callers check in a wider type than they return:
  // long long against int, double against float.
  std::ostringstream range;
  range << "is " << n << ", outside " << min << ".." << max;
  return range.str();
}

}  // namespace

void JsonFile::RejectUnreadKeys() const { RejectUnread(file_, "", doc_, *read_); }

std::string JsonNode::KeyPath(const std::string& key) const {
  // An empty key stands for this node itself, which is how complaints about the node as a whole
  // are reported.
  if (key.empty()) return path_;
  return Join(path_, key);
}

void JsonNode::Fail(const std::string& key, const std::string& problem) const {
  throw ContentError(file_, KeyPath(key), problem);
}

// False on a node that is not an object, so the optional getters then return their fallback
// instead of failing.
bool JsonNode::Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }

JsonNode JsonNode::operator[](const std::string& key) const {
  if (!value_->is_object()) Fail("", "must be an object");
  auto it = value_->find(key);
  if (it == value_->end()) Fail(key, "is missing");
  (*read_)[value_].insert(key);
  // The child points into the loaded document and shares the read record, so the document must
  // stay in place while nodes are in use.
  return JsonNode(file_, KeyPath(key), &*it, read_);
}

std::vector<JsonNode> JsonNode::Array(const std::string& key) const {
  JsonNode list = (*this)[key];
  if (!list.value_->is_array()) Fail(key, "must be an array");
  std::vector<JsonNode> items;
  for (std::size_t i = 0; i < list.value_->size(); ++i) items.push_back(list.At(i));
  return items;
}

JsonNode JsonNode::At(std::size_t i) const {
  // The type is tested first, so size and index are only used on an array.
  if (!value_->is_array() || i >= value_->size()) Fail("", "has no element " + std::to_string(i));
  return JsonNode(file_, path_ + "[" + std::to_string(i) + "]", &(*value_)[i], read_);
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
  if (!value_->is_object()) Fail("", "must be an object");
  std::vector<std::pair<std::string, JsonNode>> members;
  // Listing counts as reading each key at this level; keys inside the members must still be read
  // on their own.
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    (*read_)[value_].insert(it.key());
    members.emplace_back(it.key(), JsonNode(file_, KeyPath(it.key()), &it.value(), read_));
  }
  return members;
}

int JsonNode::Int(const std::string& key, int min, int max) const {
  const nlohmann::json& v = (*this)[key].raw();
  if (!v.is_number_integer()) Fail(key, "must be a whole number");
  // The range is checked before narrowing, so 3000000000 is reported as out of range instead of
  // being squeezed into an int.
  const long long n = v.get<long long>();
  if (n < min || n > max) Fail(key, OutsideRange(n, min, max));
  return int(n);
}

int JsonNode::IntOr(const std::string& key, int fallback, int min, int max) const {
  // The fallback covers an absent key only and is not range-checked; a key that is present with a
  // wrong value, null included, still fails.
  return Has(key) ? Int(key, min, max) : fallback;
}

float JsonNode::Float(const std::string& key, float min, float max) const {
  const nlohmann::json& v = (*this)[key].raw();
  if (!v.is_number()) Fail(key, "must be a number");
  const double n = v.get<double>();
  // Written as a negated "inside" test so that a NaN, which fails every comparison, is rejected
  // too.
  if (!(n >= min && n <= max)) Fail(key, OutsideRange(n, min, max));
  return float(n);
}

float JsonNode::FloatOr(const std::string& key, float fallback, float min, float max) const {
  return Has(key) ? Float(key, min, max) : fallback;
}

bool JsonNode::BoolOr(const std::string& key, bool fallback) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& v = (*this)[key].raw();
  if (!v.is_boolean()) Fail(key, "must be true or false");
  return v.get<bool>();
}

std::string JsonNode::String(const std::string& key) const {
  const nlohmann::json& v = (*this)[key].raw();
  if (!v.is_string()) Fail(key, "must be a string");
  return v.get<std::string>();
}

std::string JsonNode::StringOr(const std::string& key, const std::string& fallback) const {
  return Has(key) ? String(key) : fallback;
}

std::string JsonNode::Word(const std::string& key, const std::vector<std::string>& allowed) const {
  std::string word = String(key);
  // The match is exact, so a difference in case counts as another word.
  for (const std::string& a : allowed)
    if (a == word) return word;
  std::string list;
  for (const std::string& a : allowed) list += (list.empty() ? "" : ", ") + a;
  // Fail always throws, so no return is needed after it.
  Fail(key, "is \"" + word + "\", not one of " + list);
}

std::vector<float> JsonNode::Numbers(const std::string& key) const {
  const nlohmann::json& v = (*this)[key].raw();
  if (!v.is_array()) Fail(key, "must be an array of numbers");
  // An empty array passes and gives an empty vector; callers that need a fixed count check the
  // size themselves.
  std::vector<float> out;
  for (const auto& n : v) {
    if (!n.is_number()) Fail(key, "must be an array of numbers");
    out.push_back(n.get<float>());
  }
  return out;
}

glm::vec2 JsonNode::Vec2Or(const std::string& key, const glm::vec2& fallback) const {
  if (!Has(key)) return fallback;
  auto n = Numbers(key);
  if (n.size() != 2) Fail(key, "must hold 2 numbers");
  return {n[0], n[1]};
}

glm::vec4 JsonNode::Colour(const std::string& key) const {
  auto n = Numbers(key);
  if (n.size() != 3 && n.size() != 4) Fail(key, "must hold 3 or 4 numbers (red, green, blue, alpha)");
  // Alpha, when given, is held to the same range as the colours.
  for (float c : n)
    if (c < 0.0f || c > 1.0f) Fail(key, "must have components between 0 and 1");
  // Three numbers mean an opaque colour: 1, 0, 0 becomes 1, 0, 0, 1.
  return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

glm::vec4 JsonNode::ColourOr(const std::string& key, const glm::vec4& fallback) const {
  return Has(key) ? Colour(key) : fallback;
}

}  // namespace mt::content
