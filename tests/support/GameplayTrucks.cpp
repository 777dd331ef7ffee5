// The fixture's truck templates: builder lambdas that make a fresh, wired truck, as the
// scene's templates do. Race trucks 0 and 1 differ in their camera distance (7.5 and 8.5).
#include "gameplay/GManger.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "race/PlayerRace_Manager.h"
#include "tests/support/GameplayBuilders.h"

namespace mt::test {
namespace {

/// The parts every truck has: body, controller, place tracker with its floating label.
engine::GameObject& TruckBody(engine::Scene& s, const std::string& name, bool kinematic, float cameraDistance) {
  auto& truck = s.CreateObject(name);
  auto& body = truck.AddComponent<engine::Rigidbody>();
  // A kinematic body is not moved by forces or gravity, which lets a test place the truck exactly
  // where it wants.
  body.setKinematic(kinematic);
  auto& car = truck.AddComponent<engine::CarController>();
  car.tuning.engineTorque = 2000.0f;
  car.tuning.maxSpeed = 140.0f;
  car.tuning.cameraDistance = cameraDistance;
  auto& tracker = truck.AddComponent<CarPositioning>();
  tracker.postionText = &MakeObject(s, "postionText", &truck, false).AddComponent<engine::TextLabel3D>();
  return truck;
}

// Each call of the template creates a new object in the scene it is given. The return type has to
// be written out: left to deduction, the lambda would return a GameObject by value instead of a
// reference.
engine::ObjectTemplate Sparks() {
  return [](engine::Scene& s) -> engine::GameObject& {
    auto& sparks = s.CreateObject("sparks");
    sparks.AddComponent<engine::ParticleSystem>().kind = engine::ParticleKind::Sparks;
    return sparks;
  };
}

engine::ObjectTemplate RaceTruck(int t, std::shared_ptr<engine::Material> tyres, bool kinematic) {
  // Made once, outside the lambda, so trucks from the same template share the clip. At 44100
  // samples a second, its length is four seconds.
  auto nitroSound = std::make_shared<engine::AudioClip>();
  nitroSound->name = "nitro";
  nitroSound->samples.assign(4 * 44100, 0);  // longer than a burn
  // Captures by copy because the template outlives this call; the copied shared pointers keep the
  // clip and the tyre material alive.
  return [=](engine::Scene& s) -> engine::GameObject& {
    auto& truck = TruckBody(s, "race truck " + std::to_string(t), kinematic, 7.5f + static_cast<float>(t));
    auto& race = truck.AddComponent<PlayerRace_Manager>();
    race.Rotator = &MakeObject(s, "Rotator", &truck);
    race.nitro = &MakeObject(s, "nitro", &truck, false);
    race.watersplash = &MakeObject(s, "watersplash", &truck, false);
    race.TireMat = tyres;
    race.nossound = nitroSound;
    race.sparkEffect = Sparks();
    return truck;
  };
}

engine::ObjectTemplate Opponent(int slot, bool kinematic) {
  // Body and tyre materials belong to the slot, not to the truck: two trucks made from one
  // template share them, while different slots never do.
  auto body = engine::Material::Make("opponent body " + std::to_string(slot));
  auto tyres = engine::Material::Make("opponent tyres " + std::to_string(slot));
  return [=](engine::Scene& s) -> engine::GameObject& {
    auto& truck = TruckBody(s, "opponent " + std::to_string(slot), kinematic, 9.0f);
    truck.AddComponent<engine::AIDriver>();
    auto& race = truck.AddComponent<EnemyRace_Manager>();
    // The values differ within each list, so the number found on a truck shows which entry was
    // picked.
    race.torqueSpeed = {1100, 1200, 1300, 1400, 1500};
    race.TopSpeed = {101, 102, 103};
    race.watersplash = &MakeObject(s, "watersplash", &truck, false);
    race.carMat = body;
    race.TireMat = tyres;
    return truck;
  };
}

}  // namespace

// Both race trucks receive the fixture's own tireMaterial, so a change made through either is
// visible there. Opponent templates are counted by the same opponentSlots as the level's spawn
// points and routes, so index i means the same opponent in all of them.
void BuildTruckTemplates(GManger& gm, const GameplayFixture& fixture) {
  const bool kinematic = fixture.options.kinematicTrucks;
  for (int t = 0; t < 2; ++t) gm.raceCars.push_back(RaceTruck(t, fixture.tireMaterial, kinematic));
  for (int slot = 0; slot < fixture.options.opponentSlots; ++slot)
    gm.enemyRaceCars.push_back(Opponent(slot, kinematic));
}

}  // namespace mt::test
