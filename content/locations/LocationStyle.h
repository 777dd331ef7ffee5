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
  glm::vec4 mountainRock{1.0f}, mountainCover{1.0f};
  glm::vec4 interchange{1.0f};
  std::array<LeafStyle, kTreeKinds> trees;
};

struct LocationTable {
  std::array<LocationStyle, kLocationCount> byEnv;  // indexed by the menu's location number
  glm::vec4 dayTint{1.0f}, nightTint{1.0f}, rampTint{1.0f};
  glm::vec3 nightLight{1.0f};
  glm::vec4 mountainRace{1.0f}, mountainXtreme{1.0f};
};

/// Reads the file; every location 0..5 must be there once. Bad data is a ContentError.
LocationTable LoadLocations(const std::filesystem::path& file);

}  // namespace mt::content
