#pragma once
// Rigid bodies, colliders, trigger volumes, contacts and sphere casts on Bullet.
//
// Components only: a Rigidbody and its Colliders on a scene object join the scene's
// PhysicsWorld when they are enabled and leave it when disabled or destroyed -- at the frame's
// safe point or the next physics step, whichever comes first (at once when destroyed), sending
// the exits of every trigger and collision they were in. Contacts are gathered during each
// physics step and dispatched after it, one event per pair of objects, to the components of
// both objects.
//
// Poses: after each step a moving body writes its pose to its object's Transform. Before each
// step a Transform that game code moved is honoured: a kinematic body follows it (with the
// velocity that move implies), a dynamic body is teleported there (as Rigidbody::Teleport), a
// static collider is moved. A collider's shape, size, scale and trigger flag are read when it
// joins the world (switch it off and on to change them). Bodies and triggers riding on them
// follow their object's layer every step; static colliders take it when they join.
//
// Hooks: trigger hooks go to the objects of both colliders (and to the body's object, for a
// trigger on a child of a body); collision hooks go to the body's object (or the static
// collider's). A body's own triggers never report the body. Two statics never touch.
//
// Statics are cheap: they never test against each other and Bullet does not update them each
// step. Finding static colliders that game code moved costs one look at each one's Transform per
// step (about 5 ns each), which is what a scene full of fence posts pays for the guarantee.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/scene/Mesh.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Friction and bounce of a surface; swapped at run time (the snow ground is slippery).
struct PhysicsMaterial {
  std::string name;
  float friction = 0.6f;
  float restitution = 0.0f;
};

/// Bit mask of physics layers 0..31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Constraint flags: freeze motion along / rotation about world axes.
enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezePositionZ = 1u << 2,
  kFreezeRotationX = 1u << 3,
  kFreezeRotationY = 1u << 4,
  kFreezeRotationZ = 1u << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  float mass() const;
  void setMass(float kg);
  /// Linear drag: each step v *= max(0, 1 - drag x step) (0.01 on the road, 0.7 in water).
  /// Bullet's own damping stays off: it would also slow falls in a way the game does not expect.
  float drag() const;
  void setDrag(float d);
  /// The same for the angular velocity (default 0.05).
  float angularDrag() const;
  void setAngularDrag(float d);
  bool isKinematic() const;
  void setKinematic(bool k);
  bool useGravity() const;
  void setUseGravity(bool g);
  /// Centre of mass in the object's local space (default: the object's origin).
  glm::vec3 centerOfMass() const;
  void setCenterOfMass(const glm::vec3& local);
  /// Diagonal inertia tensor (kg m^2); zero means "from the colliders".
  void setInertiaTensor(const glm::vec3& inertia);

  std::uint32_t constraints() const;
  /// Freezing holds the current position / rotation on those axes (whatever it was doing along
  /// them stops); lifting lets it move again. Forces, gravity, contacts and wheels all respect it.
  void setConstraints(std::uint32_t flags);

  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second, world axes
  void setAngularVelocity(const glm::vec3& w);
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
  /// Moves the body (and its object) to a pose now, as a reset does; velocity is kept. Old
  /// contact points are dropped, and a vehicle on the body resets its wheels.
  void Teleport(const glm::vec3& position, const glm::quat& rotation);
  void WakeUp();

  // Engine side.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  struct State;
  State& state() { return *state_; }

  Rigidbody();
  ~Rigidbody() override;

 private:
  std::unique_ptr<State> state_;
};

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  glm::vec3 center{0.0f};             // local offset
  glm::vec3 size{1.0f};               // box
  float radius = 0.5f;                // sphere, capsule
  float height = 2.0f;                // capsule, along local Y
  std::shared_ptr<const Mesh> mesh;   // triangle mesh (static geometry)
  bool isTrigger = false;

  /// The surface. A body mixes the materials of the colliders actually touching.
  const PhysicsMaterial& material() const { return material_; }
  /// Swaps the surface at run time (snow); trucks feel it through their tyres too.
  void setMaterial(const PhysicsMaterial& m);
  /// The body this collider belongs to (on this object or a parent), or none for static ones.
  /// A solid collider becomes part of the body's shape; a trigger rides along with the body.
  /// Mesh colliders are for static geometry and kinematic bodies only.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  struct State;
  State* state() { return state_.get(); }

  Collider();
  ~Collider() override;

 private:
  PhysicsMaterial material_;
  std::unique_ptr<State> state_;
};

struct ContactPoint {
  glm::vec3 point;
  glm::vec3 normal;  // pointing from the other object towards this one
  float separation;
};

/// What a collision hook receives. Hooks go to the object with the Rigidbody (or the static
/// collider's object); the collider named is the one of the other object's colliders that
/// touched first, and stays the same from enter to exit. An exit has no contact points.
struct Collision {
  GameObject* gameObject = nullptr;  // the other object (its body's object, for a body)
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other body, if it has one
  glm::vec3 relativeVelocity{0.0f};  // this object's velocity minus the other's
  std::vector<ContactPoint> contacts;
};

struct RaycastHit {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

enum class TriggerInteraction { UseGlobal, Ignore, Collide };

/// What one sphere sweep met: the nearest solid thing, and the nearest trigger volume before it
/// (none when the solid thing comes first).
struct SweepHits {
  std::optional<RaycastHit> solid;
  std::optional<RaycastHit> volume;
};

/// The physics of one scene (Scene::System<PhysicsWorld>()).
class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& g);
  /// Whether two layers touch at all (both directions are set). Casts do not use the matrix:
  /// they take a layer mask of their own.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// Whether casts hit trigger volumes when they do not say (default: they do).
  bool queriesHitTriggers = true;

  /// The nearest hit of a sphere swept from `origin` along `direction` up to `maxDistance`.
  std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance, LayerMask mask = kAllLayers,
                                       TriggerInteraction triggers = TriggerInteraction::UseGlobal) const;
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    LayerMask mask = kAllLayers,
                                    TriggerInteraction triggers = TriggerInteraction::UseGlobal) const;
  /// One sphere sweep that tells the nearest solid hit and the nearest trigger volume before it
  /// apart, for a caller that treats some volumes as obstacles: the same hits as two SphereCasts.
  SweepHits SphereCastHits(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                           LayerMask mask = kAllLayers) const;
  /// Changes whenever what a cast can meet may have changed: each physics step, and a body or
  /// collider joining, leaving, changing its layer or shape, or being teleported. Casts with the
  /// same arguments at the same revision meet the same things.
  std::uint64_t revision() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  // Run by the scene: the world step with its contacts, and leaving bodies at the safe point.
  void FixedStep(float dt) override;
  void SafePoint() override;

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
