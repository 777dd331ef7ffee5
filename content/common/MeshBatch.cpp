/*
 * Builds a few shared primitive meshes and merges transformed copies of meshes into one growing
 * mesh per material. Callers make a placement matrix with Place, pass it to Add for each piece,
 * then call Emit to turn the gathered parts into scene objects. Parts keep the order in which
 * their materials first came, and Emit hands their meshes over, so the batch starts from nothing
 * afterwards.
 */
#include "content/common/MeshBatch.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"

namespace mt::content {

const engine::Mesh& UnitBox() {
  static const auto mesh = engine::Mesh::Box(glm::vec3(1.0f));
  return *mesh;
}

const engine::Mesh& UnitCylinder() {
  static const auto mesh = engine::Mesh::Cylinder(0.5f, 1.0f, 10);
  return *mesh;
}

const engine::Mesh& UnitSphere() {
  static const auto mesh = engine::Mesh::Sphere(0.5f, 6, 8);
  return *mesh;
}

// No vertex is shared between faces, so each face keeps its own flat normal; 8 sides of 6 vertices
// give 48.
const engine::Mesh& UnitCone() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "cone";
    constexpr int kSides = 8;
    for (int i = 0; i < kSides; ++i) {
      const float a0 = 6.2831853f * float(i) / kSides, a1 = 6.2831853f * float(i + 1) / kSides;
      const glm::vec3 p0(0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)), p1(0.5f * std::cos(a1), -0.5f,
                                                                              0.5f * std::sin(a1));
      const glm::vec3 tip(0, 0.5f, 0), base(0, -0.5f, 0);
      // Taken before the insert, so the indices point at this side's own six vertices: from 0 for
      // the first side, from 6 for the second.
      const auto at = std::uint32_t(m->positions.size());
      // Side (counter-clockwise seen from outside), then the bottom cap.
      m->positions.insert(m->positions.end(), {p0, tip, p1, p0, p1, base});
      const glm::vec3 side = glm::normalize(glm::cross(tip - p0, p1 - p0));
      m->normals.insert(m->normals.end(), {side, side, side, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}});
      const float u0 = float(i) / kSides, u1 = float(i + 1) / kSides;
      m->uvs.insert(m->uvs.end(), {{u0, 0}, {(u0 + u1) * 0.5f, 1}, {u1, 0}, {u0, 0}, {u1, 0}, {0.5f, 0.5f}});
      m->indices.insert(m->indices.end(), {at, at + 1, at + 2, at + 3, at + 4, at + 5});
    }
    return m;
  }();
  return *mesh;
}

// A point is scaled first, then turned, then moved. With scale (2, 1, 1), yaw 90 and position (10,
// 0, 0), the point (0.5, 0, 0) becomes (1, 0, 0), then (0, 0, -1), and ends at (10, 0, -1).
glm::mat4 Place(const glm::vec3& position, float yawDegrees, const glm::vec3& scale) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return glm::scale(m, scale);
}

glm::mat4 Place(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

void MeshBatch::Add(const std::shared_ptr<engine::Material>& material, const engine::Mesh& mesh,
                    const glm::mat4& placement) {
  // Materials match by pointer, so two look-alikes held in separate objects give two parts; a null
  // material is a key too.
  for (Part& p : parts_)
    if (p.material == material) {
      p.mesh->Append(mesh, placement);
      return;
    }
  auto made = std::make_shared<engine::Mesh>();
  made->Append(mesh, placement);
  parts_.push_back({material, std::move(made)});
}

void MeshBatch::Add(const std::shared_ptr<engine::Material>& material, const engine::Mesh& mesh,
                    const glm::mat4& placement, const glm::vec4& tint) {
  // Works on a copy because the mesh may be a shared unit primitive; colours it already had are
  // replaced by one tint per vertex.
  engine::Mesh tinted = mesh;
  tinted.colors.assign(mesh.positions.size(), tint);
  Add(material, tinted, placement);
}

std::vector<engine::GameObject*> MeshBatch::Emit(engine::Scene& scene, engine::Transform* parent,
                                                 const std::string& name) {
  std::vector<engine::GameObject*> made;
  for (Part& p : parts_) {
    engine::GameObject& obj = scene.CreateObject(name + "_" + (p.material ? p.material->name() : "plain"), parent);
    auto& renderer = obj.AddComponent<engine::MeshRenderer>();
    // Must come before the move below, which leaves p.mesh null.
    p.mesh->name = obj.name();
    renderer.mesh = std::move(p.mesh);
    renderer.setMaterial(p.material);
    made.push_back(&obj);
  }
  parts_.clear();
  return made;
}

}  // namespace mt::content
