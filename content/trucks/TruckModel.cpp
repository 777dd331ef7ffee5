#include "content/trucks/TruckModel.h"

#include <cmath>

#include "content/common/MeshBatch.h"
#include "content/trucks/TruckShapes.h"
#include "content/trucks/WheelVisuals.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

/// Sizes every part is laid out from.
struct Frame {
  float r, width, hx, hz;             // wheel radius and width, wheel positions
  float bodyW, bodyL, bodyH, bodyY;   // body and its bottom
  float top() const { return bodyY + bodyH; }
  float front() const { return bodyL * 0.5f; }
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

/// Materials every truck shares that the garage does not paint: polished metal (rims, pipes,
/// springs' chrome) and the red tail-light lenses.
struct Fixed {
  std::shared_ptr<engine::Material> metal, tail;
};

const Fixed& FixedMaterials() {
  static const Fixed fixed = [] {
    Fixed f{engine::Material::Make("truck_metal", {0.72f, 0.73f, 0.76f, 1}),
            engine::Material::Make("truck_tail_lights", {0.9f, 0.08f, 0.05f, 1})};
    f.metal->setSpecular(0.9f);
    f.metal->setShininess(48.0f);
    f.tail->setEmission(1.4f);
    return f;
  }();
  return fixed;
}

/// A rounder cylinder than the scenery's for the big round parts.
const engine::Mesh& SmoothCylinder() {
  static const auto mesh = engine::Mesh::Cylinder(0.5f, 1.0f, 16);
  return *mesh;
}

using MaterialRef = const std::shared_ptr<engine::Material>&;

void Box(MeshBatch& b, MaterialRef m, glm::vec3 centre, glm::vec3 size, float yaw = 0) {
  b.Add(m, UnitBox(), Place(centre, yaw, size));
}

/// A bar between two points (roll bars, bull bars, pipes, pillars).
void Bar(MeshBatch& b, MaterialRef m, glm::vec3 from, glm::vec3 to, float thickness) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  const glm::quat turn(glm::vec3(0, 1, 0), d / length);  // from the cylinder's axis onto the bar
  b.Add(m, UnitCylinder(), Place(0.5f * (from + to), turn, {thickness, length, thickness}));
}

void Solid(MeshBatch& b, MaterialRef m, const engine::Mesh& shape, glm::vec3 at) {
  b.Add(m, shape, Place(at, 0.0f, glm::vec3(1.0f)));
}

/// Frame rails and cross members under the body: what shows between the big wheels.
void Chassis(MeshBatch& b, const Frame& f, const TruckMaterials& m) {
  const float railLength = 2.0f * f.hz + 1.0f;
  for (float x : {-1.0f, 1.0f}) Box(b, m.trim, {x * f.bodyW * 0.28f, f.r + 0.1f, 0}, {0.16f, 0.24f, railLength});
  for (float z : {f.hz + 0.45f, 0.0f, -f.hz - 0.45f}) Box(b, m.trim, {0, f.r + 0.1f, z}, {f.bodyW * 0.62f, 0.14f, 0.16f});
  Box(b, m.trim, {0, f.r - 0.05f, f.hz + 0.6f}, {f.bodyW * 0.5f, 0.06f, 0.8f});  // skid plate
}

/// The body tub with rounded shoulders, fenders over the wheels, bumpers, lights and the paint
/// extras (decal, stripes).
void Body(MeshBatch& b, const Frame& f, const TruckStyle& s, const TruckMaterials& m) {
  const float w = f.bodyW * 0.5f, h = f.bodyH, bevel = std::min(0.2f, h * 0.35f);
  Solid(b, m.body, Extrude({{-w, 0}, {w, 0}, {w, h - bevel}, {w - bevel, h}, {-w + bevel, h}, {-w, h - bevel}}, f.bodyL, Along::Z),
        {0, f.bodyY, 0});
  // Flat fenders over each wheel, their ends sloping down.
  const float reach = f.r + 0.25f;
  const engine::Mesh fender = Extrude({{-reach, 0}, {reach, 0}, {reach - 0.3f, 0.14f}, {-reach + 0.3f, 0.14f}},
                                      f.width + 0.3f, Along::X);
  for (float x : {-f.hx, f.hx})
    for (float z : {f.hz, -f.hz}) Solid(b, m.trim, fender, {x, 2.0f * f.r + 0.1f, z});
  // Bumpers with end caps, front and back.
  for (float dir : {1.0f, -1.0f}) {
    const float z = dir * (f.front() + 0.15f);
    Box(b, m.trim, {0, f.bodyY + 0.1f, z}, {f.bodyW + 0.35f, 0.28f, 0.28f});
    for (float x : {-1.0f, 1.0f}) Box(b, m.trim, {x * (w + 0.15f), f.bodyY + 0.1f, z - dir * 0.2f}, {0.12f, 0.26f, 0.45f});
  }
  // Headlights in front, tail lights at the back.
  for (float x : {-0.68f, 0.68f}) {
    Box(b, m.lights, {x * w, f.bodyY + h * 0.62f, f.front() + 0.01f}, {0.42f, 0.2f, 0.05f});
    Box(b, FixedMaterials().tail, {x * w * 1.05f, f.bodyY + h * 0.6f, -f.front() - 0.01f}, {0.36f, 0.2f, 0.05f});
  }
  // The sticker on both flanks, just proud of the paint.
  if (s.decal >= 0)
    for (float x : {-1.0f, 1.0f})
      Box(b, m.decal, {x * (w + 0.02f), f.bodyY + (h - bevel) * 0.5f, 0}, {0.02f, (h - bevel) * 0.9f, f.bodyL * 0.7f});
  // Twin stripes over the hood and the tail.
  for (float x : {-0.18f, 0.18f}) Box(b, m.accent, {x, f.top() + 0.005f, 0}, {0.16f, 0.02f, f.bodyL * 0.98f});
}

struct CabShapeSize {
  float w, h, l, z;  // width, height, length, middle along the truck
};

CabShapeSize CabSize(const Frame& f, CabShape cab) {
  switch (cab) {
    case CabShape::Long: return {f.bodyW * 0.92f, 0.85f, 2.6f, -0.15f};
    case CabShape::Low: return {f.bodyW * 0.88f, 0.6f, 1.9f, -0.4f};
    case CabShape::Tall: return {f.bodyW * 0.95f, 1.05f, 2.0f, 0.0f};
    default: return {f.bodyW * 0.9f, 0.85f, 1.8f, 0.25f};
  }
}

/// The cab: windows all round under a painted roof, the windscreen raked back, pillars between.
void Cab(MeshBatch& b, const Frame& f, const TruckStyle& s, const TruckMaterials& m) {
  const CabShapeSize c = CabSize(f, s.cab);
  const float back = c.z - c.l * 0.5f, front = c.z + c.l * 0.5f, rake = c.h * 0.45f, roofY = f.top() + c.h;
  // Outline along the truck (z, y) from the back: the rear window a little raked, the windscreen more.
  const std::vector<glm::vec2> side{{back, 0}, {front, 0}, {front - rake, c.h}, {back + 0.1f, c.h}};
  Solid(b, m.glass, Extrude(side, c.w, Along::X), {0, f.top(), 0});
  // A painted band under the windows, the roof over them.
  const std::vector<glm::vec2> sill{{back - 0.02f, 0}, {front + 0.02f, 0}, {front - rake * 0.3f + 0.02f, c.h * 0.3f},
                                    {back + 0.03f - 0.02f, c.h * 0.3f}};
  Solid(b, m.body, Extrude(sill, c.w + 0.04f, Along::X), {0, f.top(), 0});
  Box(b, m.body, {0, roofY + 0.04f, 0.5f * (back + 0.1f + front - rake)}, {c.w + 0.06f, 0.08f, front - rake - back - 0.05f});
  for (float x : {-0.5f, 0.5f}) {
    const float px = x * (c.w + 0.03f);
    Bar(b, m.body, {px, f.top() + c.h * 0.3f, front - rake * 0.3f}, {px, roofY, front - rake}, 0.09f);  // windscreen pillar
    Bar(b, m.body, {px, f.top() + c.h * 0.3f, 0.5f * (front + back)}, {px, roofY, 0.5f * (front - rake + back)}, 0.08f);
    Bar(b, m.body, {px, f.top() + c.h * 0.3f, back + 0.02f}, {px, roofY, back + 0.1f}, 0.1f);
  }
  if (s.lightBar) Box(b, m.lights, {0, roofY + 0.16f, front - rake - 0.15f}, {c.w * 0.8f, 0.14f, 0.18f});
}

/// The pickup's bed, roll bar, exhausts, bull bar and spoiler, as the style has them.
void Extras(MeshBatch& b, const Frame& f, const TruckStyle& s, const TruckMaterials& m) {
  const CabShapeSize c = CabSize(f, s.cab);
  const float back = c.z - c.l * 0.5f, roofY = f.top() + c.h, rear = -f.front();
  if (s.cab == CabShape::Pickup) {  // the bed's walls and tailgate behind the cab
    const float bedLength = back - rear, bedMiddle = 0.5f * (back + rear);
    for (float x : {-1.0f, 1.0f}) Box(b, m.body, {x * (f.bodyW * 0.5f - 0.06f), f.top() + 0.22f, bedMiddle}, {0.12f, 0.44f, bedLength});
    Box(b, m.body, {0, f.top() + 0.22f, rear + 0.06f}, {f.bodyW, 0.44f, 0.12f});
  }
  if (s.rollBar || s.cab == CabShape::Pickup) {
    const float z = back - 0.35f, hw = c.w * 0.45f;
    Bar(b, m.trim, {-hw, f.top(), z}, {-hw, roofY + 0.3f, z}, 0.12f);
    Bar(b, m.trim, {hw, f.top(), z}, {hw, roofY + 0.3f, z}, 0.12f);
    Bar(b, m.trim, {-hw, roofY + 0.3f, z}, {hw, roofY + 0.3f, z}, 0.12f);
    Bar(b, m.trim, {-hw, roofY + 0.3f, z}, {-hw * 0.6f, f.top(), z - 0.9f}, 0.09f);
    Bar(b, m.trim, {hw, roofY + 0.3f, z}, {hw * 0.6f, f.top(), z - 0.9f}, 0.09f);
  }
  const Fixed& fixed = FixedMaterials();
  if (s.stacks) {  // tall chrome stacks behind the cab
    for (float x : {-0.5f, 0.5f}) Bar(b, fixed.metal, {x * c.w, f.top(), back - 0.15f}, {x * c.w, roofY + 0.6f, back - 0.15f}, 0.14f);
  } else {  // side pipes under the doors, out at the back
    for (float x : {-1.0f, 1.0f})
      Bar(b, fixed.metal, {x * (f.bodyW * 0.5f - 0.1f), f.bodyY - 0.08f, 0.2f}, {x * (f.bodyW * 0.5f - 0.1f), f.bodyY - 0.08f, rear - 0.25f}, 0.12f);
  }
  const float nose = f.front() + 0.35f;
  if (s.bullBar) {
    for (float x : {-0.6f, 0.6f}) Bar(b, m.trim, {x, f.bodyY, nose}, {x, f.top() + 0.2f, nose}, 0.1f);
    Bar(b, m.trim, {-0.75f, f.top() + 0.2f, nose}, {0.75f, f.top() + 0.2f, nose}, 0.1f);
  }
  if (s.spoiler) {
    for (float x : {-0.6f, 0.6f}) Box(b, m.trim, {x, f.top() + 0.2f, rear + 0.3f}, {0.08f, 0.4f, 0.08f});
    Box(b, m.accent, {0, f.top() + 0.42f, rear + 0.25f}, {f.bodyW, 0.06f, 0.5f});
  }
}

/// The lugs standing out of a tyre's tread. The wheel's own X axis is the axle.
void Lugs(MeshBatch& b, const Frame& f, const TruckMaterials& m) {
  constexpr int kLugs = 12;
  for (int i = 0; i < kLugs; ++i) {
    const float a = 6.2831853f * float(i) / kLugs;
    const glm::quat around = glm::angleAxis(a, glm::vec3(1, 0, 0));
    const glm::vec3 at = around * glm::vec3(0, f.r - 0.07f, 0);
    // Every other lug reaches across the whole tread, the rest only half: a chevron feel.
    const float across = i % 2 == 0 ? f.width * 0.96f : f.width * 0.55f;
    b.Add(m.tyre, UnitBox(), Place(at, around, {across, 0.14f, 0.22f}));
  }
}

/// A tyre on a metal dish with a hub and spokes on both faces.
void WheelParts(MeshBatch& b, const Frame& f, const TruckMaterials& m) {
  const glm::quat axle = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  b.Add(m.tyre, SmoothCylinder(), Place({0, 0, 0}, axle, {2.0f * f.r - 0.1f, f.width, 2.0f * f.r - 0.1f}));
  const Fixed& fixed = FixedMaterials();
  b.Add(fixed.metal, SmoothCylinder(), Place({0, 0, 0}, axle, {1.15f * f.r, f.width + 0.02f, 1.15f * f.r}));
  b.Add(m.trim, UnitCylinder(), Place({0, 0, 0}, axle, {0.4f * f.r, f.width + 0.1f, 0.4f * f.r}));
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < 5; ++i) {
      const glm::quat around = glm::angleAxis(6.2831853f * float(i) / 5.0f, glm::vec3(1, 0, 0));
      b.Add(m.trim, UnitBox(), Place(around * glm::vec3(side * (f.width * 0.5f + 0.02f), f.r * 0.33f, 0), around,
                                     {0.03f, f.r * 0.42f, 0.1f}));
    }
}

/// Leaves the parts whose material `shadowless` picks out of the shadow map, for they throw no
/// shadow that another part of the truck does not: a software rasteriser pays for every caster.
template <typename Shadowless>
void DropShadows(const std::vector<engine::GameObject*>& parts, Shadowless shadowless) {
  for (engine::GameObject* part : parts) {
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    if (shadowless(renderer->material())) renderer->castShadows = false;
  }
}

engine::GameObject& Wheel(engine::Scene& scene, engine::GameObject& truck, int index, const Frame& f,
                          const TruckMaterials& m) {
  const float x = index % 2 == 0 ? -f.hx : f.hx, z = index < 2 ? f.hz : -f.hz;
  engine::GameObject& wheel = scene.CreateObject("Wheel" + std::to_string(index), &truck.transform());
  wheel.transform().setLocalPosition({x, f.r, z});
  MeshBatch b;
  WheelParts(b, f, m);
  // The dish, hub and spokes lie within the tyre's outline from wherever the sun stands.
  DropShadows(b.Emit(scene, &wheel.transform(), "Tyre"), [&](const engine::Material* part) { return part != m.tyre.get(); });
  // So nearly do the lugs, a few centimetres proud of it, which are two thirds of its triangles.
  MeshBatch lugs;
  Lugs(lugs, f, m);
  DropShadows(lugs.Emit(scene, &wheel.transform(), "Lugs"), [](const engine::Material*) { return true; });
  return wheel;
}

/// The links of one kind (the shocks, the axles), one mesh in the truck's space that the truck's
/// WheelVisuals rebuilds each frame.
std::shared_ptr<engine::Mesh> Links(engine::Scene& scene, engine::GameObject& truck, const std::string& name,
                                    MaterialRef m) {
  engine::GameObject& links = scene.CreateObject(name, &truck.transform());
  auto& renderer = links.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::make_shared<engine::Mesh>();
  renderer.mesh->name = name;
  renderer.setMaterial(m);
  renderer.castShadows = false;  // thin, and under the body, whose shadow covers theirs
  return renderer.mesh;
}

/// Two shocks per wheel from the frame down to the hub, and a beam axle under each pair.
void Suspension(engine::Scene& scene, engine::GameObject& truck, const Frame& f, const TruckMaterials& m,
                WheelVisuals& visuals) {
  visuals.strutMesh = Links(scene, truck, "Shocks", m.accent);
  for (int i = 0; i < 4; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f, z = i < 2 ? f.hz : -f.hz;
    for (float along : {-0.28f, 0.28f}) {
      WheelVisuals::Strut s;
      s.wheel = i;
      s.top = {side * f.bodyW * 0.3f, f.bodyY + 0.05f, z + along};
      s.hubOffset = {-side * (f.width * 0.5f + 0.12f), 0.0f, along};
      s.thickness = 0.16f;
      visuals.struts.push_back(s);
    }
  }
  visuals.axleMesh = Links(scene, truck, "Axles", m.trim);
  for (int pair = 0; pair < 2; ++pair) {
    WheelVisuals::Axle a;
    a.left = pair * 2;
    a.inset = f.width * 0.5f;
    visuals.axles.push_back(a);
  }
}

/// Headlights that reach down the road and red tail lights, lit only when the scene is dim.
void Lamps(engine::Scene& scene, engine::GameObject& truck, const Frame& f) {
  engine::GameObject& head = scene.CreateObject("Headlights", &truck.transform());
  head.transform().setLocalPosition({0, f.bodyY + f.bodyH * 0.6f, f.front() + 0.2f});
  head.transform().setLocalEulerAngles({8.0f, 0.0f, 0.0f});  // dipped a little towards the road
  auto& beam = head.AddComponent<engine::Light>();
  beam.type = engine::LightType::Spot;
  beam.color = {1.0f, 0.94f, 0.8f};
  beam.intensity = 2.2f;
  beam.range = 38.0f;
  beam.spotAngle = 64.0f;
  beam.onlyWhenDim = true;
  // The tail glow stands a little behind and above the tail: it lights the road behind red and
  // the back of the body enough to show its paint, which is all the chase view sees of a truck
  // at night.
  engine::GameObject& tail = scene.CreateObject("TailLights", &truck.transform());
  tail.transform().setLocalPosition({0, f.bodyY + f.bodyH * 0.8f, -f.front() - 1.1f});
  auto& glow = tail.AddComponent<engine::Light>();
  glow.type = engine::LightType::Point;
  glow.color = {1.0f, 0.45f, 0.36f};
  glow.intensity = 0.9f;
  glow.range = 6.0f;
  glow.onlyWhenDim = true;
}

}  // namespace

std::array<engine::GameObject*, 4> BuildTruckModel(engine::Scene& scene, engine::GameObject& truck,
                                                    const TruckStyle& style, const TruckMaterials& mats,
                                                    const engine::TruckTuning& tuning) {
  const Frame f = FrameOf(tuning, style);
  MeshBatch body;
  Chassis(body, f, mats);
  Body(body, f, style, mats);
  Cab(body, f, style, mats);
  Extras(body, f, style, mats);
  engine::GameObject& model = scene.CreateObject("Body", &truck.transform());
  // The lamps sit flush with the body.
  DropShadows(body.Emit(scene, &model.transform(), "Body"), [&](const engine::Material* part) { return part == mats.lights.get(); });
  std::array<engine::GameObject*, 4> wheels{};
  for (int i = 0; i < 4; ++i) wheels[std::size_t(i)] = &Wheel(scene, truck, i, f, mats);
  return wheels;
}

void AttachTruckLook(engine::Scene& scene, engine::GameObject& truck, const TruckStyle& style,
                     const engine::TruckTuning& tuning) {
  const TruckMaterials& mats = SharedTruckMaterials(style);
  const auto wheels = BuildTruckModel(scene, truck, style, mats, tuning);
  // Nothing draws a headless run: what only moves or lights the picture is not made there.
  if (scene.engine().headless()) return;
  const Frame f = FrameOf(tuning, style);
  auto& visuals = truck.AddComponent<WheelVisuals>();
  for (std::size_t i = 0; i < wheels.size(); ++i) visuals.wheels[i] = wheels[i];
  Suspension(scene, truck, f, mats, visuals);
  Lamps(scene, truck, f);
  auto& blob = truck.AddComponent<engine::BlobShadow>();
  blob.size = {2.0f * f.hx + f.width + 0.8f, 2.0f * f.hz + 2.0f * f.r + 1.0f};
}

}  // namespace mt::content
