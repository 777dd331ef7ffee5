/*
 * Reads the garage file into a MenuData and checks it on the way, so that a mistake stops the load
 * with the key at fault. Trucks, palette and tyre prices are checked against the counts the rest
 * of the menu indexes by. The truck lists must also match the style tables entry by entry, which
 * lets one index serve both.
 */
#include "content/menu/MenuData.h"

#include <algorithm>

#include "content/common/JsonData.h"
#include "content/trucks/TruckLooks.h"
#include "content/trucks/TruckStyle.h"

namespace mt::content {
namespace {

/// An array of `count` numbers between 0 and 1.
std::vector<float> Fractions(const JsonNode& node, std::size_t count) {
  const auto& raw = node.raw();
  if (!raw.is_array() || raw.size() != count) node.Fail("", "must hold " + std::to_string(count) + " numbers");
  std::vector<float> out;
  for (const auto& n : raw) {
    // The type is tested before the value is read, so a text in the list is reported here as a bad
    // entry. Both 0 and 1 are accepted.
    if (!n.is_number() || n.get<float>() < 0.0f || n.get<float>() > 1.0f) node.Fail("", "must hold numbers between 0 and 1");
    out.push_back(n.get<float>());
  }
  return out;
}

/// The trucks of a list, each named in the order of the game's own list of that kind.
std::vector<GarageTruck> Trucks(const JsonNode& root, const std::string& key, const std::vector<TruckStyle>& styles) {
  const std::vector<JsonNode> records = root.Array(key);
  // The loop below indexes `styles` with the record's index, so the two lists must be equally
  // long.
  if (records.size() != styles.size())
    root.Fail(key, "must list the game's " + std::to_string(styles.size()) + " trucks of this kind");
  std::vector<GarageTruck> trucks;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const JsonNode& r = records[i];
    GarageTruck t;
    t.file = r.String("file");
    if (t.file != styles[i].file) r.Fail("file", "must be \"" + styles[i].file + "\" (the garage keeps the game's order)");
    t.price = r.Int("price", 0, 1000000);
    const std::vector<float> stats = Fractions(r["stats"], t.stats.size());
    std::copy(stats.begin(), stats.end(), t.stats.begin());
    trucks.push_back(t);
  }
  return trucks;
}

std::vector<glm::vec4> Palette(const JsonNode& root) {
  std::vector<glm::vec4> palette;
  for (const JsonNode& entry : root.Array("bodypaint")) {
    // Three numbers are taken as an opaque colour and anything else must be four. [0.2, 0.4, 0.6]
    // gets an alpha of 1, while a list of two fails with the message asking for 4 numbers.
    std::vector<float> c = Fractions(entry, entry.raw().is_array() && entry.raw().size() == 3 ? 3 : 4);
    palette.push_back({c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f});
  }
  // The first entry stands for the truck's own colour, so a single entry would leave nothing to
  // choose.
  if (palette.size() < 2) root.Fail("bodypaint", "needs the truck's own colour and at least one more");
  return palette;
}

}  // namespace

MenuData LoadMenuData(const std::filesystem::path& file) {
  JsonFile json(file);
  const JsonNode root = json.root();
  MenuData data;
  data.file = file;
  data.raceTrucks = Trucks(root, "raceTrucks", RaceTruckStyles());
  data.combatTrucks = Trucks(root, "combatTrucks", CombatTruckStyles());
  data.bodypaint = Palette(root);
  data.samplecolor = root.Colour("samplecolor");
  data.decalcolor = root.Colour("decalcolor");
  for (const JsonNode& l : root.Array("locations")) data.locations.push_back({l.String("caption"), l.Int("price", 0, 1000000)});
  if (data.locations.size() != 6) root.Fail("locations", "must list the six locations, suburb to night");
  data.rampDegreesPerSecond = root.Float("rampDegreesPerSecond", -360.0f, 360.0f);
  data.colorPrice = root.Int("colorPrice", 1, 1000000);
  data.stickerPrice = root.Int("stickerPrice", 1, 1000000);
  for (const JsonNode& price : root.Array("tyrePrices")) {
    // Zero is allowed here, unlike the colour and sticker prices, which start at 1. A fraction
    // such as 12.5 is refused and not rounded.
    if (!price.raw().is_number_integer() || price.raw().get<int>() < 0) price.Fail("", "must be a whole number of cash from 0");
    data.tyrePrices.push_back(price.raw().get<int>());
  }
  if (data.tyrePrices.size() != std::size_t(kTyreTextureCount))
    root.Fail("tyrePrices", "must price the " + std::to_string(kTyreTextureCount) + " tyres");
  // Must stay after the last read: a key counts as known only once it has been asked for, so a new
  // key has to be read above this call.
  json.RejectUnreadKeys();
  return data;
}

}  // namespace mt::content
