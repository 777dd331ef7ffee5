#pragma once
// The look of the six locations, read from data/locations.json.
#include <array>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

namespace mt::content {

inline constexpr int kLocationCount = 6;
inline constexpr int kAutumn = 3;  // the look the scene is built with
inline constexpr int kTreeKinds = 3;

struct LeafStyle {
  std::string kind;  // leafy, snowy, dry, autumn
  glm::vec4 colour{1.0f};
};

/// How much of each kind of roadside scenery a location grows. The tree shares split the trees
/// between the kinds; the densities scale how many of each stand along a kilometre.
struct SceneryMix {
  float broadTrees = 1.0f, firs = 0.5f, bushes = 0.5f;  // shares of the trees
  float trees = 1.0f;   // density of trees
  float rocks = 0.3f;
  float houses = 0.3f;
  float grass = 1.0f;   // tufts along the verge
  float litWindows = 0.0f;  // share of the houses' windows lit from inside (the dark)
};

/// The sky over a location besides its gradient, and the far hills round it.
struct SkyStyle {
  float clouds = 0.0f;  // cover, 0 clear .. 1 overcast
  glm::vec4 cloudColour{1.0f};
  bool night = false;   // moon and stars instead of the sun
  float hillHeight = 0.0f;  // sine of the far hills' angle above the horizon
  glm::vec4 hillColour{0.5f};
  float hillJaggedness = 0.5f;
};

struct LocationStyle {
  std::string name;
  glm::vec4 skyZenith{1.0f}, skyHorizon{1.0f};
  glm::vec3 fogColour{1.0f};
  float fogStart = 100.0f, fogEnd = 400.0f;
  glm::vec3 ambient{0.5f};
  glm::vec3 lightColour{1.0f};
  float lightIntensity = 1.0f;
  std::string groundKind;  // grass, snow, sand, leaves
  glm::vec4 groundDark{1.0f}, groundLight{1.0f}, groundFleck{1.0f};
  std::string roadKind;  // dry, wet, night
  glm::vec4 roadBase{1.0f}, roadLines{1.0f};
  float roadGloss = 0.0f;  // the highlight of a wet road (0 matt); a glossy road also mirrors the lights
  glm::vec4 mountainRock{1.0f}, mountainCover{1.0f};
  glm::vec4 interchange{1.0f};
  std::array<LeafStyle, kTreeKinds> trees;
  SceneryMix scenery;
  SkyStyle skyDetail;
  float sunElevation = 30.0f;  // degrees above the horizon
};

/// The compass heading (degrees) of the sun, the same in every location.
inline constexpr float kSunHeading = 35.0f;

struct LocationTable {
  std::array<LocationStyle, kLocationCount> byEnv;  // indexed by the menu's location number
  glm::vec4 dayTint{1.0f}, nightTint{1.0f}, rampTint{1.0f};
  glm::vec3 nightLight{1.0f};
  glm::vec4 mountainRace{1.0f}, mountainXtreme{1.0f};
};

/// Reads the file; every location 0..5 must be there once. Bad data is a ContentError.
LocationTable LoadLocations(const std::filesystem::path& file);

}  // namespace mt::content
