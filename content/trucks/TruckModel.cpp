#include "content/trucks/TruckModel.h"

#include "content/common/MeshBatch.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

/// Sizes every part is laid out from.
struct Frame {
  float r, width, hx, hz;             // wheel radius and width, wheel positions
  float bodyW, bodyL, bodyH, bodyY;   // body box and its bottom
  float top() const { return bodyY + bodyH; }
};

Frame FrameOf(const engine::TruckTuning& t, const TruckStyle& s) {
  Frame f;
  f.r = t.wheelRadius;
  f.width = t.wheelWidth;
  f.hx = t.wheelHardPoint.x;
  f.hz = t.wheelHardPoint.z;
  f.bodyW = 2.0f * f.hx - f.width - 0.1f;  // fits between the wheels
  f.bodyL = t.chassisSize.z * s.bodyLength;
  f.bodyH = t.chassisSize.y;
  f.bodyY = f.r + 0.3f;
  return f;
}

void Box(MeshBatch& b, const std::shared_ptr<engine::Material>& m, glm::vec3 centre, glm::vec3 size, float yaw = 0) {
  b.Add(m, UnitBox(), Place(centre, yaw, size));
}

/// A bar between two points (roll bars, bull bars, stacks).
void Bar(MeshBatch& b, const std::shared_ptr<engine::Material>& m, glm::vec3 from, glm::vec3 to, float thickness) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  const glm::quat turn(glm::vec3(0, 1, 0), d / length);  // from the cylinder's axis onto the bar
  b.Add(m, UnitCylinder(), Place(0.5f * (from + to), turn, {thickness, length, thickness}));
}

void Chassis(MeshBatch& b, const Frame& f, const TruckStyle& s, const TruckMaterials& m) {
  Box(b, m.trim, {0, f.r, 0}, {f.bodyW * 0.7f, 0.25f, 2.0f * f.hz + 0.6f});           // frame rails
  for (float z : {f.hz, -f.hz}) Bar(b, m.trim, {-f.hx, f.r, z}, {f.hx, f.r, z}, 0.22f);  // axles
  Box(b, m.body, {0, f.bodyY + f.bodyH * 0.5f, 0}, {f.bodyW, f.bodyH, f.bodyL});
  for (float x : {-f.hx, f.hx})
    for (float z : {f.hz, -f.hz}) Box(b, m.trim, {x, 2.0f * f.r + 0.12f, z}, {f.width + 0.3f, 0.16f, 2.0f * f.r + 0.4f});
  for (float dir : {1.0f, -1.0f}) Box(b, m.trim, {0, f.bodyY + 0.1f, dir * (f.bodyL * 0.5f + 0.12f)}, {f.bodyW + 0.3f, 0.3f, 0.25f});
  for (float x : {-0.7f, 0.7f}) Box(b, m.lights, {x * f.bodyW * 0.5f, f.bodyY + 0.45f, f.bodyL * 0.5f + 0.01f}, {0.4f, 0.2f, 0.05f});
  // The sticker on both flanks, just proud of the paint.
  if (s.decal >= 0)
    for (float x : {-1.0f, 1.0f})
      Box(b, m.decal, {x * (f.bodyW * 0.5f + 0.02f), f.bodyY + f.bodyH * 0.5f, 0}, {0.02f, f.bodyH * 0.9f, f.bodyL * 0.7f});
  // Twin stripes over the hood and the tail.
  for (float x : {-0.18f, 0.18f}) Box(b, m.accent, {x, f.top() + 0.005f, 0}, {0.16f, 0.02f, f.bodyL * 0.98f});
}

void Cab(MeshBatch& b, const Frame& f, const TruckStyle& s, const TruckMaterials& m) {
  struct Shape {
    float w, h, l, z;
  };
  const Shape shape = s.cab == CabShape::Long  ? Shape{f.bodyW * 0.92f, 0.85f, 2.6f, -0.15f}
                      : s.cab == CabShape::Low ? Shape{f.bodyW * 0.88f, 0.6f, 1.9f, -0.4f}
                      : s.cab == CabShape::Tall ? Shape{f.bodyW * 0.95f, 1.05f, 2.0f, 0.0f}
                                                : Shape{f.bodyW * 0.9f, 0.85f, 1.8f, 0.25f};
  const float y = f.top() + shape.h * 0.5f;
  Box(b, m.body, {0, y, shape.z}, {shape.w, shape.h, shape.l});
  Box(b, m.glass, {0, y + shape.h * 0.1f, shape.z}, {shape.w + 0.04f, shape.h * 0.5f, shape.l * 0.8f});
  Box(b, m.glass, {0, y + shape.h * 0.05f, shape.z + shape.l * 0.5f + 0.01f}, {shape.w * 0.85f, shape.h * 0.6f, 0.04f});
  const float roof = f.top() + shape.h, back = shape.z - shape.l * 0.5f;
  if (s.cab == CabShape::Pickup) {  // the bed's side walls behind the cab
    const float bedLength = back + f.bodyL * 0.5f, bedMiddle = 0.5f * (back - f.bodyL * 0.5f);
    for (float x : {-1.0f, 1.0f})
      Box(b, m.body, {x * (f.bodyW * 0.5f - 0.06f), f.top() + 0.25f, bedMiddle}, {0.12f, 0.5f, bedLength});
  }
  if (s.lightBar) Box(b, m.lights, {0, roof + 0.1f, shape.z + shape.l * 0.35f}, {shape.w * 0.8f, 0.15f, 0.2f});
  if (s.rollBar) {
    const float z = back - 0.35f;
    Bar(b, m.trim, {-shape.w * 0.45f, f.top(), z}, {-shape.w * 0.45f, roof + 0.3f, z}, 0.12f);
    Bar(b, m.trim, {shape.w * 0.45f, f.top(), z}, {shape.w * 0.45f, roof + 0.3f, z}, 0.12f);
    Bar(b, m.trim, {-shape.w * 0.45f, roof + 0.3f, z}, {shape.w * 0.45f, roof + 0.3f, z}, 0.12f);
  }
  if (s.stacks)
    for (float x : {-0.5f, 0.5f}) Bar(b, m.trim, {x * shape.w, f.top(), back - 0.15f}, {x * shape.w, roof + 0.6f, back - 0.15f}, 0.14f);
}

void Extras(MeshBatch& b, const Frame& f, const TruckStyle& s, const TruckMaterials& m) {
  const float front = f.bodyL * 0.5f + 0.35f, rear = -f.bodyL * 0.5f;
  if (s.bullBar) {
    for (float x : {-0.6f, 0.6f}) Bar(b, m.trim, {x, f.bodyY, front}, {x, f.top() + 0.2f, front}, 0.1f);
    Bar(b, m.trim, {-0.75f, f.top() + 0.2f, front}, {0.75f, f.top() + 0.2f, front}, 0.1f);
  }
  if (s.spoiler) {
    for (float x : {-0.6f, 0.6f}) Box(b, m.trim, {x, f.top() + 0.2f, rear + 0.3f}, {0.08f, 0.4f, 0.08f});
    Box(b, m.accent, {0, f.top() + 0.42f, rear + 0.25f}, {f.bodyW, 0.06f, 0.5f});
  }
}

engine::GameObject& Wheel(engine::Scene& scene, engine::GameObject& truck, int index, const Frame& f,
                          const TruckMaterials& m) {
  const float x = index % 2 == 0 ? -f.hx : f.hx, z = index < 2 ? f.hz : -f.hz;
  engine::GameObject& wheel = scene.CreateObject("Wheel" + std::to_string(index), &truck.transform());
  wheel.transform().setLocalPosition({x, f.r, z});
  // The axle is the wheel's own X axis.
  const glm::quat axle = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  MeshBatch b;
  b.Add(m.tyre, UnitCylinder(), Place({0, 0, 0}, axle, {2.0f * f.r, f.width, 2.0f * f.r}));
  b.Add(m.trim, UnitCylinder(), Place({0, 0, 0}, axle, {0.9f * f.r, f.width + 0.04f, 0.9f * f.r}));
  b.Emit(scene, &wheel.transform(), "Tyre");
  return wheel;
}

}  // namespace

std::array<engine::GameObject*, 4> BuildTruckModel(engine::Scene& scene, engine::GameObject& truck,
                                                    const TruckStyle& style, const TruckMaterials& mats,
                                                    const engine::TruckTuning& tuning) {
  const Frame f = FrameOf(tuning, style);
  MeshBatch body;
  Chassis(body, f, style, mats);
  Cab(body, f, style, mats);
  Extras(body, f, style, mats);
  engine::GameObject& model = scene.CreateObject("Body", &truck.transform());
  body.Emit(scene, &model.transform(), "Body");
  std::array<engine::GameObject*, 4> wheels{};
  for (int i = 0; i < 4; ++i) wheels[std::size_t(i)] = &Wheel(scene, truck, i, f, mats);
  return wheels;
}

}  // namespace mt::content
