#include "content/track/GroundShade.h"

#include <algorithm>
#include <cmath>

#include "content/common/Paint.h"
#include "platform/core/Transform.h"

namespace mt::content {
namespace {

/// How a kind of piece shades: the radius (m) of what stands over the ground, its height (m),
/// both at scale 1, and how dark the shade is at its heart.
struct Shape {
  float radius = 0.0f, height = 0.0f, darkness = 0.0f;
};

Shape ShapeOf(RoadsideKind kind) {
  switch (kind) {
    case RoadsideKind::Fir: return {2.3f, 9.5f, 0.55f};
    case RoadsideKind::BroadTree: return {2.5f, 7.0f, 0.55f};
    case RoadsideKind::Bush: return {1.5f, 1.9f, 0.45f};
    case RoadsideKind::Rock: return {1.6f, 1.5f, 0.45f};
    case RoadsideKind::House: return {5.0f, 8.7f, 0.6f};
    default: return {};  // grass is low, posts and flags thin, a stand shades its own seats
  }
}

constexpr float kLift = 0.12f;  // above the land, so the shade never sinks into it
// Only the crown's lower part lies over the shade's heart; the top's shadow only stretches it.
constexpr float kStretch = 0.8f;

/// A soft ellipse centred on `centre`, `along` metres either side on `axis` and `across` either
/// side of it: two triangles, each corner laid on the land, so it follows the gentle swells.
void AddEllipse(MeshBatch& batch, const std::shared_ptr<engine::Material>& material, glm::vec2 centre, glm::vec2 axis,
                float along, float across, float darkness, const GroundHeight& ground) {
  const glm::vec2 side(-axis.y, axis.x);  // (axis, side) turn the same way as (x, z)
  engine::Mesh m;
  for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
    const glm::vec2 p = centre + axis * (along * (2.0f * corner.x - 1.0f)) + side * (across * (2.0f * corner.y - 1.0f));
    m.positions.emplace_back(p.x, ground(p) + kLift, p.y);
    m.normals.emplace_back(0, 1, 0);
    m.uvs.push_back(corner);
    m.colors.emplace_back(1, 1, 1, darkness);
  }
  m.indices = {2, 3, 1, 2, 1, 0};  // counter-clockwise seen from above
  batch.Add(material, m, glm::mat4(1.0f));
}

}  // namespace

glm::vec2 ShadowPerMetre(float elevation, float heading) {
  const glm::vec3 light = engine::EulerToQuat({elevation, heading, 0.0f}) * glm::vec3(0, 0, 1);
  if (light.y > -0.05f) return glm::vec2(0.0f);  // a sun at the horizon or under it: shade only the foot
  return glm::vec2(light.x, light.z) / -light.y;
}

void AddGroundShade(MeshBatch& batch, const RoadsidePiece& piece, const std::shared_ptr<engine::Material>& material,
                    glm::vec2 shadowPerMetre, const GroundHeight& ground) {
  const Shape shape = ShapeOf(piece.kind);
  if (shape.radius <= 0.0f) return;
  const float r = shape.radius * piece.scale, h = shape.height * piece.scale;
  // A low sun would lay the shade far over the fields; past twice its height it only thins.
  const glm::vec2 reach = shadowPerMetre * (h * kStretch);
  const float length = std::min(glm::length(reach), 2.0f * h);
  const glm::vec2 axis = length > 1e-3f ? glm::normalize(reach) : glm::vec2(1, 0);
  const glm::vec2 foot(piece.pose.position.x, piece.pose.position.z);
  AddEllipse(batch, material, foot + axis * (length * 0.5f), axis, r * 1.15f + length * 0.5f, r * 1.15f,
             shape.darkness, ground);
}

std::shared_ptr<engine::Material> MakeGroundShadeMaterial() {
  auto texture = paint::Painted("ground_shade", 32, 32, [](float u, float v) {
    const float d = glm::length(glm::vec2(u, v) * 2.0f - 1.0f);
    const float soft = 1.0f - glm::smoothstep(0.25f, 1.0f, d);
    return glm::vec4(1, 1, 1, soft * soft);
  });
  texture->repeat = false;
  auto m = engine::Material::Make("ground_shade", glm::vec4(0, 0, 0, 1));
  m->setMainTexture(std::move(texture));
  m->setTransparent(true);
  m->setUnlit(true);
  return m;
}

}  // namespace mt::content
