#pragma once
// What the renderer draws: meshes with materials, lights, cameras, particles and 3D labels.
// Plain components the game sets and reads; the desktop front end draws them, the headless one
// ignores them.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  /// One material per mesh (submeshes are separate renderers); shared unless made unique.
  std::vector<std::shared_ptr<Material>> materials;
  /// Drawn into the shadow map (trucks, trees, buildings); the ground and the road are not.
  bool castShadows = true;

  /// The first material (shared with whoever else holds it); nullptr when there is none.
  Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
  void setMaterial(std::shared_ptr<Material> m) {
    if (materials.empty()) materials.push_back(std::move(m));
    else materials.front() = std::move(m);
  }
  /// Replaces the first material by a private copy and returns it (the object's own instance).
  Material* MakeMaterialUnique();

  // Drawn while switched on: the renderer finds it in the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;
};

/// Directional: the sun (the brightest one lights the scene). Point and spot lights (lamps,
/// headlights) light what is within their range, as many as the device's tier affords, the
/// nearest to the camera first.
enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  glm::vec3 color{1.0f, 0.97f, 0.9f};
  float intensity = 1.0f;
  float range = 20.0f;  // point and spot lights: fades to nothing at this distance (m)
  /// Spot lights: the full width of the cone (degrees) along the object's forward axis.
  float spotAngle = 70.0f;
  /// Shines only while the sun is dim (night, rain): headlights and street lamps.
  bool onlyWhenDim = false;

  // Drawn while switched on: the renderer finds it in the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClipPlane = 1000.0f;
  /// Part of the screen it draws to, in 0..1 (x, y from the bottom-left, width, height); an
  /// inset such as the back-view mirror uses less than the whole screen.
  glm::vec4 viewport{0, 0, 1, 1};
  /// Higher depth draws later, on top.
  int depth = 0;
  glm::vec4 clearColor{0.5f, 0.7f, 0.9f, 1.0f};
  /// Clear to the sky (true) or to clearColor.
  bool clearToSky = true;

  // Drawn while switched on: the renderer finds it in the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;
};

/// A soft dark patch on the ground under an object (a truck), drawn where the device's tier
/// cannot afford a shadow map. It lies at the object's origin, turned with its heading.
class BlobShadow : public Component {
 public:
  glm::vec2 size{3.0f, 5.0f};  // width (x) and length (z) in metres
  float darkness = 0.6f;       // 0 none .. 1 black at its middle

  // Drawn while switched on: the renderer finds it in the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;
};

/// A text label in the world that turns to face the camera (the place numbers over the trucks).
class TextLabel3D : public Component {
 public:
  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 0.5f;  // world units per line
  bool faceCamera = true;

  // Drawn while switched on: the renderer finds it in the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;
};

enum class ParticleKind { NitroFlame, Sparks, Explosion, Smoke, WaterSplash, Dust, Snow, Rain, Fire, MuzzleFlash, RainSplash };

/// A particle emitter. The game plays, stops and tunes it; the renderer simulates and draws
/// the particles from these settings.
class ParticleSystem : public Component {
 public:
  ParticleKind kind = ParticleKind::Smoke;
  glm::vec4 color{1.0f};
  float emissionRate = 30.0f;  // particles per second while emitting
  float intensity = 1.0f;      // multiplies the rate and the size (rain, dust)
  float startSize = 0.5f;
  float startSpeed = 3.0f;
  float lifetime = 1.0f;
  float duration = 1.0f;  // a burst's length when not looping
  bool loop = true;
  bool playOnAwake = true;
  /// Emitting into world space: particles stay behind when the emitter moves.
  bool worldSpace = true;

  void Play();
  void Stop();
  bool isPlaying() const;
  /// Game time of the last Play (the renderer uses it to age bursts).
  double playStartTime() const { return playStart_; }

  void Awake() override;
  // Simulated and drawn while switched on: the renderer finds it in the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  double playStart_ = 0.0;
};

}  // namespace engine
