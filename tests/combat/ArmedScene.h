/*
 * Builds the manager, trucks and trigger volumes that the combat tests share. AddManager comes
 * first, because AddPlayer and AddEnemy store the address of its log in the truck's gm. Trucks are
 * wired field by field inside the scene's load, so a test should run a frame afterwards before it
 * relies on what they set up at start. The returned references point at objects the scene holds
 * and must not be used once they are destroyed.
 */
#pragma once
// Armed trucks on an empty test scene, wired as the spawner wires them, beside a manager that
// writes down what they report (ArmedEventsLog).
#include <string>

#include "combat/EnemyManager.h"
#include "combat/HealthBar.h"
#include "combat/PlayerManager.h"
#include "combat/Sheild.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/combat/ArmedEventsLog.h"

namespace mt::test {

// Pass false for a part the truck is to switch on itself, so that a test can see the change.
inline engine::GameObject& Part(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                                bool shown = true) {
  engine::GameObject& part = s.CreateObject(name, &parent.transform());
  part.SetActive(shown);
  return part;
}

inline ArmedEventsLog& AddManager(engine::Scene& s) {
  return s.CreateObject("Manager").AddComponent<ArmedEventsLog>();
}

/// A trigger volume tagged `tag`, as the level dressing places them.
inline engine::Collider& Trigger(engine::Scene& s, const std::string& tag, const std::string& name = {}) {
  // Without a name the volume is called after its tag. Give one where the log line matters: a
  // "Mines" volume named "Mine" is reported as "destroybarrel Mine".
  engine::GameObject& volume = s.CreateObject(name.empty() ? tag : name);
  volume.setTag(tag);
  auto& box = volume.AddComponent<engine::Collider>();
  box.isTrigger = true;
  return box;
}

inline PlayerManager& AddPlayer(engine::Scene& s, ArmedEventsLog& gm) {
  engine::GameObject& truck = s.CreateObject("Player");
  truck.setTag("Player");
  truck.AddComponent<engine::CarController>();
  auto& pm = truck.AddComponent<PlayerManager>();
  pm.gm = &gm;
  pm.fire = &Part(s, truck, "Fire", false);
  pm._ActivatedGun = &Part(s, truck, "Gun");
  pm.Gun_Yaxes = &Part(s, *pm._ActivatedGun, "GunPivot");
  // The bubble starts hidden, and the Pm of its Sheild is left unset here.
  engine::GameObject& bubble = Part(s, truck, "Shield", false);
  bubble.AddComponent<engine::MeshRenderer>().setMaterial(engine::Material::Make("bubble"));
  bubble.AddComponent<Sheild>();
  pm.carSheild = &bubble;
  pm.carBody = &Part(s, truck, "Body").AddComponent<engine::MeshRenderer>();
  pm.maintex = engine::Material::Make("paint");
  pm.carblastSound = &truck.AddComponent<engine::AudioSource>();
  pm.carblastSound->clip = engine::SharedGameClips().explosion;
  return pm;
}

// The number goes into both the object's name and Carnumber, so give each enemy in a scene its
// own.
inline EnemyManager& AddEnemy(engine::Scene& s, ArmedEventsLog& gm, int number, glm::vec3 at = {}) {
  engine::GameObject& truck = s.CreateObject("Enemy" + std::to_string(number));
  truck.setTag("Enemy");
  truck.transform().setPosition(at);
  truck.AddComponent<engine::CarController>();  // brings the body; the truck takes both at start
  auto& em = truck.AddComponent<EnemyManager>();
  em.gm = &gm;
  em.Carnumber = number;
  em.Enemytargetimage = &Part(s, truck, "Target", false);
  em.explosion = &Part(s, truck, "Explosion", false);
  em.barrelGun = &Part(s, truck, "Gun1");
  em.barrelGun2 = &Part(s, truck, "Gun2");
  em.Launcherobj = &Part(s, truck, "Launcher");
  em.destroySound = &truck.AddComponent<engine::AudioSource>();
  em.destroySound->clip = engine::SharedGameClips().explosion;
  em.carMat = engine::Material::Make("body");
  em.enemytex = std::make_shared<engine::Texture>();
  engine::GameObject& bar = Part(s, truck, "HealthBar");
  em.EnemyHealth = &bar.AddComponent<HealthBar>();
  em.EnemyHealth->fill = &Part(s, bar, "Fill");
  // All steps differ, so a test can tell which one was chosen: level 42 gives 200 and 50, level 43
  // gives 300 and 60.
  em.torqueSpeed = {100, 200, 300, 400};
  em.TopSpeed = {50, 60};
  // Without this entry the enemy would not be among the living, and RemoveEnemy would have nothing
  // to erase.
  gm.enemies.emplace_back(&truck);
  return em;
}

}  // namespace mt::test
