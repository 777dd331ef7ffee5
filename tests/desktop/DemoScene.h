/*
 * Builds one complete scene in code: BuildDemoScene lays out the light, ground, road and fences,
 * has DemoTruck assemble each truck, then adds the camera and the HUD. Two components carry the
 * motion afterwards: DemoCruise moves its truck and turns its wheels, and DemoChase places the
 * camera from the first truck's position. Both hold plain Transform pointers into the scene, so
 * the objects they point at must live as long as they do. The trucks come before the camera
 * because it needs the first one as its target.
 */
#pragma once
// A small race scene for the screenshot test and the render benchmark: a checkered field under
// a blue sky, a road between two fences, monster trucks built from boxes with cylinder wheels
// (driving along the road when asked), place numbers over them, dust behind them and a HUD.
// Header-only, so the benchmark builds the very same scene.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderers.h"
#include "platform/scene/Texture.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"

namespace mt::test {

struct DemoOptions {
  int trucks = 1;
  bool driving = false;  // the trucks roll down the road and the camera follows the first
};

/// Rolls its truck along +Z and spins the wheels (no physics: the benchmark measures drawing).
class DemoCruise : public engine::Component {
 public:
  float speed = 12.0f;  // m/s
  std::vector<engine::Transform*> wheels;
  void Update() override {
    const float dt = time().deltaTime();
    transform().Translate({0, 0, speed * dt}, engine::Space::World);
    // Wraps the truck back to the start of the fenced stretch, which runs from z = -90 to 90.
    // Subtracting the length instead of setting -90 keeps the overshoot: 90.2 becomes -89.8.
    if (transform().position().z > 90.0f) transform().Translate({0, 0, -180.0f}, engine::Space::World);
    // Distance over the 0.85 m wheel radius is the angle in radians, and 57.3 turns it into
    // degrees: at 12 m/s and a 1/60 s frame, 0.2 m gives about 13.5 degrees. The radius must match
    // the cylinder built in DemoTruck.
    for (engine::Transform* w : wheels) w->Rotate({speed * dt / 0.85f * 57.3f, 0, 0}, engine::Space::Self);
  }
};

/// Keeps its camera behind and above a target.
class DemoChase : public engine::Component {
 public:
  engine::Transform* target = nullptr;
  // Sets the whole pose from the target's position and keeps nothing between calls, so a single
  // call is enough to place the camera.
  void LateUpdate() override {
    if (!target) return;
    const glm::vec3 at = target->position();
    transform().setPosition(at + glm::vec3(4.0f, 5.0f, -13.0f));
    transform().LookAt(at + glm::vec3(0, 1.5f, 4.0f));
  }
};

inline std::shared_ptr<engine::Material> Paint(const std::string& name, glm::vec4 colour) {
  return engine::Material::Make(name, colour);
}

inline engine::GameObject& Part(engine::Scene& s, const std::string& name, engine::Transform* parent,
                                std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                                glm::vec3 position) {
  engine::GameObject& o = s.CreateObject(name, parent);
  o.transform().setLocalPosition(position);
  auto& r = o.AddComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.setMaterial(std::move(material));
  return o;
}

// Integer division gives each pixel its cell, and an odd sum of column and row picks a. With 2
// cells, x below 32 is column 0 and the rest column 1, so the square at (0, 0) gets b.
inline std::shared_ptr<engine::Texture> Checker(const std::string& name, glm::vec4 a, glm::vec4 b, int cells) {
  auto t = engine::Texture::Make(name, 64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) t->SetPixel(x, y, ((x * cells / 64) + (y * cells / 64)) % 2 ? a : b);
  return t;
}

inline engine::GameObject& DemoTruck(engine::Scene& s, int number, glm::vec3 position, glm::vec4 paint,
                                     const std::shared_ptr<engine::Material>& tyres, bool driving) {
  engine::GameObject& truck = s.CreateObject("truck " + std::to_string(number));
  truck.transform().setPosition(position);
  engine::Transform* t = &truck.transform();
  auto body = Paint("paint " + std::to_string(number), paint);
  // Mud splashed along the bottom of the body.
  auto mud = engine::Texture::Make("mud", 32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The sine makes the edge of the mud wavy: it starts between about y = 19 and y = 25. Alpha
      // is four times splash, so 0.1 gives 0.4 and 0.25 or more is opaque.
      const float splash = float(y) / 31.0f - 0.7f + 0.1f * std::sin(float(x) * 0.9f);  // low on each face
      mud->SetPixel(x, y, {0.32f, 0.22f, 0.12f, splash > 0 ? std::min(1.0f, splash * 4) : 0.0f});
    }
  body->SetTexture(engine::kDecalTex, mud);
  Part(s, "body", t, engine::Mesh::Box({2.8f, 0.7f, 5.2f}), body, {0, 1.55f, 0});
  Part(s, "cab", t, engine::Mesh::Box({1.8f, 0.8f, 2.0f}), body, {0, 2.3f, -0.4f});
  auto glass = Paint("glass", {0.55f, 0.75f, 0.95f, 0.55f});
  glass->setTransparent(true);
  Part(s, "windscreen", t, engine::Mesh::Box({1.7f, 0.6f, 0.05f}), glass, {0, 2.35f, 0.62f});
  auto& cruise = truck.AddComponent<DemoCruise>();
  // Numbers start at 1, so driving trucks go 12, 13, 14 m/s and so on; a parked truck keeps the
  // component at speed 0.
  cruise.speed = driving ? 11.0f + float(number) : 0.0f;
  const auto wheel = engine::Mesh::Cylinder(0.85f, 0.6f, 20);
  for (int i = 0; i < 4; ++i) {
    // Odd i takes the +X side and the first two the front axle. The height equals the wheel
    // radius, so the tyres touch y = 0.
    const glm::vec3 at((i % 2 ? 1.45f : -1.45f), 0.85f, (i < 2 ? 1.75f : -1.75f));
    // The pivot does the spinning because the tyre itself is turned on its side: the pivot's own X
    // axis stays along the axle.
    engine::GameObject& pivot = s.CreateObject("wheel", t);
    pivot.transform().setLocalPosition(at);
    engine::GameObject& w = Part(s, "tyre", &pivot.transform(), wheel, tyres, {0, 0, 0});
    w.transform().setLocalEulerAngles({0, 0, 90});  // the cylinder's axis along the axle
    cruise.wheels.push_back(&pivot.transform());
  }
  engine::GameObject& place = s.CreateObject("place", t);
  place.transform().setLocalPosition({0, 4.0f, 0});
  auto& label = place.AddComponent<engine::TextLabel3D>();
  label.text = std::to_string(number);
  label.color = {1, 0.9f, 0.2f, 1};
  label.characterSize = 1.2f;
  engine::GameObject& dust = s.CreateObject("dust", t);
  dust.transform().setLocalPosition({0, 0.4f, -2.8f});
  dust.transform().setLocalEulerAngles({-20, 180, 0});
  auto& puffs = dust.AddComponent<engine::ParticleSystem>();
  puffs.kind = engine::ParticleKind::Dust;
  // Times the 1.5 s lifetime this keeps about 60 puffs alive behind a driving truck and 15 behind
  // a parked one.
  puffs.emissionRate = driving ? 40.0f : 10.0f;
  puffs.startSize = 1.2f;
  puffs.lifetime = 1.5f;
  puffs.startSpeed = 2.0f;
  return truck;
}

// The callers give anchor and pivot the same corner or edge, so the offset is the gap from there,
// pointing into the screen.
inline engine::GameObject& HudText(engine::Scene& s, const std::string& text, glm::vec2 anchor, glm::vec2 pivot,
                                   glm::vec2 offset, float size, engine::TextAlign align) {
  engine::GameObject& o = s.CreateObject("hud " + text);
  auto& rect = o.AddComponent<engine::UIRect>();
  rect.anchor = anchor;
  rect.pivot = pivot;
  rect.offset = offset;
  rect.size = {360, size * 1.4f};
  auto& label = o.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.bold = true;
  label.align = align;
  return o;
}

inline void BuildDemoScene(engine::Scene& s, const DemoOptions& options = {}) {
  s.renderSettings().skybox = Paint("sky", {0.22f, 0.48f, 0.95f, 1});
  s.renderSettings().ambientLight = {0.45f, 0.47f, 0.52f};
  engine::GameObject& sun = s.CreateObject("sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.AddComponent<engine::Light>().intensity = 0.9f;

  auto grass = Paint("grass", {1, 1, 1, 1});
  grass->setMainTexture(Checker("checker", {0.30f, 0.62f, 0.25f, 1}, {0.22f, 0.50f, 0.19f, 1}, 2));
  grass->setTextureScale({40, 40});
  Part(s, "ground", nullptr, engine::Mesh::Plane({400, 400}), grass, {0, 0, 0});
  auto road = Paint("road", {1, 1, 1, 1});
  // Asphalt with a dashed centre line and white edges.
  auto asphalt = engine::Texture::Make("asphalt", 64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // The texture repeats 50 times along 400 m, so one tile is 8 m: half its rows are painted,
      // giving 4 m dashes with 4 m gaps.
      const bool line = (x == 31 || x == 32) && y < 32;
      const bool edge = x < 2 || x > 61;
      // A fixed pattern of five greys from 0.31 to 0.35 rather than random noise, so each build
      // yields the same pixels.
      const float grain = 0.31f + 0.04f * float((x * 7 + y * 13) % 5) / 4.0f;
      asphalt->SetPixel(x, y, line || edge ? glm::vec4(0.92f, 0.92f, 0.88f, 1) : glm::vec4(grain, grain, grain + 0.02f, 1));
    }
  road->setMainTexture(asphalt);
  road->setTextureScale({1, 50});
  // Lifted 2 cm off the ground, since two planes at the same height would flicker through each
  // other.
  Part(s, "road", nullptr, engine::Mesh::Plane({14, 400}), road, {0, 0.02f, 0});

  // Fences: posts every 2.5 m and a rail, both sides.
  auto post = Paint("post", {0.95f, 0.95f, 0.95f, 1});
  auto rail = Paint("rail", {0.85f, 0.15f, 0.12f, 1});
  const auto postMesh = engine::Mesh::Box({0.2f, 1.2f, 0.2f});
  const auto railMesh = engine::Mesh::Box({0.12f, 0.25f, 2.5f});
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 72; ++i) {
      const float z = -90.0f + 2.5f * float(i);
      Part(s, "post", nullptr, postMesh, post, {side * 8.0f, 0.6f, z});
      // Half a spacing on, so the 2.5 m rail reaches from this post to the next; the last one ends
      // at z = 90.
      Part(s, "rail", nullptr, railMesh, rail, {side * 8.0f, 1.0f, z + 1.25f});
    }

  auto tyres = Paint("tyre", {0.12f, 0.12f, 0.13f, 1});
  const glm::vec4 paints[4] = {{0.9f, 0.12f, 0.1f, 1}, {0.1f, 0.35f, 0.9f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.2f, 0.75f, 0.3f, 1}};
  engine::GameObject* leader = nullptr;
  for (int i = 0; i < options.trucks; ++i) {
    const glm::vec3 at((i % 2 ? 3.0f : -3.0f), 0.0f, -8.0f * float(i));
    engine::GameObject& truck = DemoTruck(s, i + 1, at, paints[i % 4], tyres, options.driving);
    if (!leader) leader = &truck;
  }

  engine::GameObject& camera = s.CreateObject("camera");
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.farClipPlane = 600.0f;
  auto& chase = camera.AddComponent<DemoChase>();
  chase.target = leader ? &leader->transform() : nullptr;
  // Called by hand so the camera is already in place before any update has run.
  chase.LateUpdate();

  HudText(s, "LAP 1/3", {0, 1}, {0, 1}, {24, -16}, 44, engine::TextAlign::Left);
  HudText(s, "1st", {1, 1}, {1, 1}, {-24, -16}, 56, engine::TextAlign::Right);
  HudText(s, "87 km/h", {1, 0}, {1, 0}, {-24, 16}, 40, engine::TextAlign::Right);
  engine::GameObject& arabic = HudText(s, "", {0.5f, 1}, {0.5f, 1}, {0, -20}, 36, engine::TextAlign::Center);
  auto& shaper = arabic.AddComponent<engine::RtlText>();
  shaper.setSourceText("السباق الكبير");  // "the big race"
  arabic.GetComponent<engine::Text>()->rightToLeft = true;

  engine::GameObject& frame = s.CreateObject("nitro frame");
  auto& frameRect = frame.AddComponent<engine::UIRect>();
  frameRect.anchor = frameRect.pivot = {0, 0};
  frameRect.offset = {24, 24};
  frameRect.size = {300, 34};
  frame.AddComponent<engine::Image>().color = {0, 0, 0, 0.55f};
  engine::GameObject& bar = s.CreateObject("nitro", &frame.transform());
  auto& barRect = bar.AddComponent<engine::UIRect>();
  // 12 units less than the frame both ways, so some of the dark backing stays visible.
  barRect.size = {288, 22};
  auto& fill = bar.AddComponent<engine::Image>();
  fill.color = {1.0f, 0.55f, 0.1f, 1};
  fill.fill = engine::ImageFill::Horizontal;
  fill.fillAmount = 0.7f;
}

}  // namespace mt::test
