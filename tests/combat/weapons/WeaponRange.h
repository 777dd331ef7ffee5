#pragma once
// A shooting range for weapon tests: the armed-truck test scene (ArmedScene.h) with the player's
// truck held still at the origin facing +Z on a layer of its own, a ground slab below, and
// helpers for muzzles, targets, props and missile bodies, all on real physics.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/Damageable.h"
#include "combat/weapons/EnemyMissileFunc.h"
#include "combat/weapons/MissileFunc.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "tests/combat/ArmedScene.h"
#include "tests/support/EngineFixture.h"

namespace mt::test {

inline constexpr int kPlayerLayer = 12;
/// What the player's weapons see: everything but the player's own truck.
inline constexpr engine::LayerMask kPlayerSight = ~engine::LayerBit(kPlayerLayer);
/// Top of the ground slab: casts along the muzzles' height never touch it.
inline constexpr float kGroundTop = -2.0f;
/// Enemy missiles fly on a layer of their own, out of the launchers' sight.
inline constexpr int kEnemyMissileLayer = 1;
inline constexpr engine::LayerMask kEnemySight = ~engine::LayerBit(kEnemyMissileLayer);

/// Stops a body's fall and drift: the trucks of the range stand where they are put.
inline void HoldStill(engine::GameObject& object) {
  if (auto* body = object.GetComponent<engine::Rigidbody>()) body->setKinematic(true);
}

/// A solid box on `object`, so casts and missiles meet a known shape.
inline engine::Collider& Hull(engine::GameObject& object, glm::vec3 size = {2.5f, 3.0f, 4.0f}) {
  auto& box = object.AddComponent<engine::Collider>();
  box.size = size;
  return box;
}

struct WeaponRange : ::testing::Test {
  std::unique_ptr<EngineFixture> fx = std::make_unique<EngineFixture>();
  ArmedEventsLog* gm = nullptr;
  PlayerManager* pm = nullptr;

  /// Builds the range, `more` adding what the test needs, and runs the first frame.
  void Build(const std::function<void(engine::Scene&)>& more) {
    fx->Load([&](engine::Scene& s) {
      gm = &AddManager(s);
      pm = &AddPlayer(s, *gm);
      Hull(pm->gameObject());
      pm->gameObject().setLayer(kPlayerLayer);
      engine::GameObject& ground = s.CreateObject("Ground");
      ground.setTag("Ground");
      ground.transform().setPosition({0.0f, kGroundTop - 1.0f, 0.0f});
      Hull(ground, {400.0f, 2.0f, 400.0f});
      if (more) more(s);
    });
    for (auto* body : fx->scene().FindObjectsOfType<engine::CarController>()) HoldStill(body->gameObject());
    fx->RunFrames(1);
  }
  engine::Scene& scene() { return fx->scene(); }
  /// Saves a count before the build: the truck loads its ammunition from the save.
  void Stock(std::string_view key, int count) { fx->store().SetInt(key, count); }

  /// A muzzle under `parent`, at a local position, looking along +Z unless turned.
  static engine::GameObject& Muzzle(engine::Scene& s, engine::GameObject& parent, glm::vec3 at,
                                    glm::vec3 euler = {}) {
    engine::GameObject& muzzle = Part(s, parent, "Muzzle");
    muzzle.transform().setLocalPosition(at);
    muzzle.transform().setLocalEulerAngles(euler);
    return muzzle;
  }
  /// An enemy truck standing at `at`, with a hull the guns can hit.
  EnemyManager& Enemy(engine::Scene& s, int number, glm::vec3 at) {
    EnemyManager& enemy = AddEnemy(s, *gm, number, at);
    Hull(enemy.gameObject());
    return enemy;
  }
  /// A destructible prop tagged "Mines" (mines and barrels alike), solid or a trigger volume.
  static Damageable& Prop(engine::Scene& s, glm::vec3 at, bool trigger = false) {
    engine::GameObject& prop = s.CreateObject("Mine");
    prop.setTag("Mines");
    prop.transform().setPosition(at);
    Hull(prop, {2.0f, 2.0f, 2.0f}).isTrigger = trigger;
    auto& damageable = prop.AddComponent<Damageable>();
    damageable.flame = &Part(s, prop, "Flame", false);
    damageable.mainmodel = {&Part(s, prop, "Model")};
    damageable.destroyed = {&Part(s, prop, "Wreck", false)};
    return damageable;
  }
  /// How many objects called `name` the scene holds now.
  int CountObjects(const std::string& name) {
    int n = 0;
    for (const auto& object : scene().objects()) n += !object->destroyed() && object->name() == name;
    return n;
  }
};

/// A blast that stands where a missile ended.
inline engine::GameObject& Explosion(engine::Scene& s) { return s.CreateObject("Explosion"); }

/// The player's missile body: small, light, leaving the launcher frozen as the real one does.
inline engine::GameObject& PlayerMissile(engine::Scene& s) {
  engine::GameObject& missile = s.CreateObject("Missile");
  auto& body = missile.AddComponent<engine::Rigidbody>();
  body.setMass(1.0f);
  body.setConstraints(engine::kFreezeAll);
  auto& shell = missile.AddComponent<engine::Collider>();
  shell.shape = engine::ColliderShape::Sphere;
  shell.radius = 0.2f;
  missile.AddComponent<MissileFunc>().explosion = Explosion;
  return missile;
}

/// The enemy missile body: a plain falling shell.
inline engine::GameObject& EnemyMissile(engine::Scene& s) {
  engine::GameObject& missile = s.CreateObject("EnemyMissile");
  missile.setLayer(kEnemyMissileLayer);
  missile.AddComponent<engine::Rigidbody>().setMass(1.0f);
  auto& shell = missile.AddComponent<engine::Collider>();
  shell.shape = engine::ColliderShape::Sphere;
  shell.radius = 0.2f;
  auto& func = missile.AddComponent<EnemyMissileFunc>();
  func.explosion = Explosion;
  func.damage = 12;
  return missile;
}

}  // namespace mt::test
