/*
 * Turns the locations JSON into a LocationTable, checking ranges and fixed word lists as it reads.
 * LoadLocations takes the tints shared by the whole table first, then passes each entry of the
 * array to ReadLocation, which hands the planting and the sky to helpers of their own. An entry
 * lands in the slot its env number names, so the order in the file does not matter.
 */
#include "content/locations/LocationStyle.h"

#include "content/common/JsonData.h"

namespace mt::content {
namespace {

SceneryMix ReadScenery(const JsonNode& n) {
  SceneryMix m;
  m.broadTrees = n.Float("broadTrees", 0.0f, 10.0f);
  m.firs = n.Float("firs", 0.0f, 10.0f);
  m.bushes = n.Float("bushes", 0.0f, 10.0f);
  m.trees = n.Float("trees", 0.0f, 3.0f);
  m.rocks = n.Float("rocks", 0.0f, 3.0f);
  m.houses = n.Float("houses", 0.0f, 3.0f);
  m.grass = n.Float("grass", 0.0f, 3.0f);
  // Unlike the shares and densities above, this one may be left out and is then 0, so no window is
  // lit.
  m.litWindows = n.FloatOr("litWindows", 0.0f, 0.0f, 1.0f);
  return m;
}

SkyStyle ReadSkyDetail(const JsonNode& sky, const JsonNode& hills) {
  SkyStyle d;
  d.clouds = sky.Float("clouds", 0.0f, 1.0f);
  d.cloudColour = sky.Colour("cloudColour");
  d.night = sky.BoolOr("night", false);
  // As the height is a sine, the upper limit of 0.3 puts the hilltops about 17.5 degrees above the
  // horizon.
  d.hillHeight = hills.Float("height", 0.0f, 0.3f);
  d.hillColour = hills.Colour("colour");
  d.hillJaggedness = hills.Float("jagged", 0.0f, 1.0f);
  return d;
}

LocationStyle ReadLocation(const JsonNode& n) {
  LocationStyle s;
  s.name = n.String("name");
  const JsonNode sky = n["sky"], fog = n["fog"], light = n["light"], ground = n["ground"], road = n["road"],
                 mountain = n["mountain"];
  s.skyZenith = sky.Colour("zenith");
  s.skyHorizon = sky.Colour("horizon");
  s.fogColour = glm::vec3(fog.Colour("colour"));
  s.fogStart = fog.Float("start", 1.0f, 5000.0f);
  // The lower limit comes from the start just read, so the start has to be read first. A start of
  // 100 needs an end of at least 101, which keeps the fog's span from shrinking to zero.
  s.fogEnd = fog.Float("end", s.fogStart + 1.0f, 10000.0f);
  s.ambient = glm::vec3(n.Colour("ambient"));
  s.lightColour = glm::vec3(light.Colour("colour"));
  s.lightIntensity = light.Float("intensity", 0.0f, 4.0f);
  s.groundKind = ground.Word("kind", {"grass", "snow", "sand", "leaves"});
  s.groundDark = ground.Colour("dark");
  s.groundLight = ground.Colour("light");
  s.groundFleck = ground.Colour("fleck");
  s.roadKind = road.Word("kind", {"dry", "wet", "night"});
  s.roadBase = road.Colour("base");
  s.roadLines = road.Colour("lines");
  s.roadGloss = road.FloatOr("gloss", 0.0f, 0.0f, 1.0f);
  s.mountainRock = mountain.Colour("rock");
  s.mountainCover = mountain.Colour("cover");
  s.interchange = n.Colour("interchange");
  const std::vector<JsonNode> trees = n.Array("trees");
  // The loop below indexes the list up to kTreeKinds, so the count has to be settled before it; a
  // shorter list would be read past its end.
  if (trees.size() != kTreeKinds) n.Fail("trees", "must list " + std::to_string(kTreeKinds) + " trees");
  for (int i = 0; i < kTreeKinds; ++i) {
    s.trees[std::size_t(i)].kind = trees[std::size_t(i)].Word("kind", {"leafy", "snowy", "dry", "autumn"});
    s.trees[std::size_t(i)].colour = trees[std::size_t(i)].Colour("colour");
  }
  s.scenery = ReadScenery(n["scenery"]);
  s.skyDetail = ReadSkyDetail(sky, n["hills"]);
  // The lower limit keeps shadows to a finite length: at 5 degrees a point one metre up throws one
  // about 11.4 m long, and at 0 it would have no end.
  s.sunElevation = light.Float("elevation", 5.0f, 85.0f);
  return s;
}

}  // namespace

LocationTable LoadLocations(const std::filesystem::path& file) {
  JsonFile json(file);
  const JsonNode root = json.root();
  LocationTable table;
  const JsonNode palette = root["palette"];
  table.dayTint = palette.Colour("dayTint");
  table.nightTint = palette.Colour("nightTint");
  table.rampTint = palette.Colour("rampTint");
  table.nightLight = glm::vec3(root.Colour("nightLight"));
  table.mountainRace = root["mountainGround"].Colour("race");
  table.mountainXtreme = root["mountainGround"].Colour("xtreme");

  std::array<bool, kLocationCount> seen{};
  for (const JsonNode& n : root.Array("locations")) {
    const int env = n.Int("env", 0, kLocationCount - 1);
    // Checked before the slot is filled, so a second entry with the same env is reported instead
    // of silently replacing the first.
    if (seen[std::size_t(env)]) n.Fail("env", "repeats location " + std::to_string(env));
    seen[std::size_t(env)] = true;
    table.byEnv[std::size_t(env)] = ReadLocation(n);
  }
  // Catches gaps: a file listing only env 0 to 4 passes the loop above and fails here, naming env
  // 5.
  for (int env = 0; env < kLocationCount; ++env)
    if (!seen[std::size_t(env)]) root.Fail("locations", "has no location with env " + std::to_string(env));
  // Has to stay after the last read, since a key counts as known only once something has asked for
  // it.
  json.RejectUnreadKeys();
  return table;
}

}  // namespace mt::content
