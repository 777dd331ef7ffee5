#pragma once
// The sky as a handful of meshes round the camera, built on the CPU whenever the sky's look
// changes, so drawing it costs a software rasteriser about what a flat colour would:
// - a dome whose vertices carry the gradient, the sun's (or moon's) disc and glow and the grey
//   of an overcast sky; its rings are centred on the sun, fine near it, so the disc keeps a
//   clean round edge;
// - the stars at night, small quads of the dome's colour plus their light;
// - the clouds, cells of the cloud plane kept only where some cloud is, each pixel reading the
//   cloud texture once;
// - the two ranges of far hills, their skylines as geometry, the near range drawn over the far,
//   and below them a plain skirt down to the ground: the dome stops where the hills hide it.
// Every direction is from the camera; the meshes are drawn at the far plane, chunk by chunk
// (SkyChunks), only those the view reaches.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/desktop/render/SkyChunks.h"
#include "platform/desktop/render/SkyFields.h"

namespace engine {
class Texture;
}

namespace engine::desktop {

/// Everything the sky's meshes depend on; a change builds them again.
struct SkyLook {
  glm::vec3 zenith{0}, horizon{0}, ground{0}, sunDirection{0, 1, 0}, sunColor{0};
  glm::vec4 cloud{0};  // colour, cover 0..1
  glm::vec4 hill{0};   // colour, height of the far range as a sine of its angle; 0 no hills
  float jagged = 0;    // 0 rolling .. 1 peaks capped with snow or light
  bool night = false;  // the moon and stars rather than the sun
  std::shared_ptr<const Texture> gradient;  // rows from the zenith down to the horizon; may be none
  std::uint32_t gradientVersion = 0;
  bool operator==(const SkyLook&) const = default;
};

/// The sky's colour in a direction (a unit vector), the clouds' texture, the stars and the
/// hills left out.
class SkyColours {
 public:
  explicit SkyColours(const SkyLook& look);
  glm::vec3 operator()(const glm::vec3& direction) const;
  /// How much an overcast sky is greyed towards `overcastColour()`, 0..1.
  float overcast() const { return overcast_; }
  glm::vec3 overcastColour() const;

 private:
  glm::vec3 Gradient(float up) const;
  glm::vec3 Heavens(const glm::vec3& direction, glm::vec3 colour) const;

  const SkyLook& look_;
  std::vector<glm::vec3> rows_;  // the middle column of the gradient, top row first
  float overcast_ = 0;
};

struct SkyVertex {
  glm::vec3 direction;
  glm::vec4 colour;
};

struct CloudVertex {
  glm::vec3 position;  // along the direction, scaled so the plane coordinate is linear in it
  glm::vec2 plane;     // where on the tiling cloud texture
  float fade;          // clouds thin out towards the horizon
  float sunLift;       // brighter near the sun
};

/// Indexed triangles, sorted into chunks that cover all of them.
template <typename Vertex>
struct SkyMesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<SkyChunk> chunks;
};

struct SkyMeshes {
  SkyMesh<SkyVertex> dome, stars;
  SkyMesh<CloudVertex> clouds;
  SkyMesh<SkyVertex> hills;  // the far range first
  glm::vec4 overcast{0};     // the grey the clouds are drawn towards too, and how much
};

/// Where a direction meets the tiling cloud plane.
glm::vec2 CloudPlaneAt(const glm::vec3& direction);
/// How opaque the clouds are (0..1) where the cloud density is `density`, under `cover`.
float CloudOpacity(float density, float cover);

SkyMeshes BuildSky(const SkyLook& look, const CloudField& clouds, const HillProfile& hills);

}  // namespace engine::desktop
