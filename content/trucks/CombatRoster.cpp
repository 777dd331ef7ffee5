/*
 * Loads the combat roster from JSON and checks it against the truck styles built into the game.
 * Both lists pass through InStyleOrder first, so a record's index is also the index of its style.
 * Each record's values are then range-checked as they are copied out. A fault ends the load
 * through Fail, so a caller never gets a half-filled roster.
 */
#include "content/trucks/CombatRoster.h"

#include <set>

#include "content/common/JsonData.h"
#include "content/trucks/TruckStyle.h"

namespace mt::content {
namespace {

constexpr float kMostTorque = 20000.0f;
constexpr float kMostSpeed = 400.0f;

/// `N` positive numbers up to `most`.
template <std::size_t N>
std::array<float, N> Steps(const JsonNode& node, float most) {
  const auto& raw = node.raw();
  if (!raw.is_array() || raw.size() != N) node.Fail("", "must hold " + std::to_string(N) + " numbers");
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    // The type test comes first because get<float> on a non-number would throw the JSON library's
    // own error instead of the one that names the key.
    if (!raw[i].is_number() || raw[i].get<float>() <= 0.0f || raw[i].get<float>() > most)
      node.Fail("", "must hold numbers above 0 and at most " + std::to_string(static_cast<int>(most)));
    out[i] = raw[i].get<float>();
  }
  return out;
}

/// The records of a list, each naming the truck of the same place in the game's own list.
std::vector<JsonNode> InStyleOrder(const JsonNode& root, const std::string& key, const std::vector<TruckStyle>& styles) {
  std::vector<JsonNode> records = root.Array(key);
  if (records.size() != styles.size())
    root.Fail(key, "must list the game's " + std::to_string(styles.size()) + " trucks of this kind");
  // Equal sizes, checked above, keep styles[i] in range.
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].String("file") != styles[i].file)
      records[i].Fail("file", "must be \"" + styles[i].file + "\" (the roster keeps the game's order)");
  return records;
}

}  // namespace

CombatRoster LoadCombatRoster(const std::filesystem::path& file) {
  JsonFile json(file);
  const JsonNode root = json.root();
  CombatRoster roster;
  for (const JsonNode& r : InStyleOrder(root, "player", CombatTruckStyles()))
    roster.player.push_back({r.String("file"), r.Float("health", 1.0f, 100.0f)});
  std::set<int> numbers;
  for (const JsonNode& r : InStyleOrder(root, "enemies", CombatEnemyStyles())) {
    CombatEnemyRecord e;
    e.file = r.String("file");
    e.carnumber = r.Int("carnumber", 1, 1000);
    // The insert reports false for a number already in the set: with 7 taken, a second 7 fails
    // here.
    if (!numbers.insert(e.carnumber).second) r.Fail("carnumber", "is taken by another enemy (targeting tells them apart by it)");
    e.torque = Steps<4>(r["torque"], kMostTorque);
    e.topSpeed = Steps<2>(r["topSpeed"], kMostSpeed);
    roster.enemies.push_back(e);
  }
  // Must follow the last read, or keys still to be read would count as unread.
  json.RejectUnreadKeys();
  return roster;
}

}  // namespace mt::content
