#pragma once
// The player's truck in race and xtreme events: laps through the three gates, checkpoints,
// the finish, nitro, pickups, mines, water, sparks and the reset onto the track.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"

namespace engine {
class Rigidbody;
class CarController;
class Material;
struct AudioClip;
}  // namespace engine

namespace mt {

class GManger;
class CarPositioning;
class LevelData;

class PlayerRace_Manager : public engine::Component {
 public:
  int playerpos = 0;
  int nos = 3;
  bool RaceFinish = false;
  std::string playerName;
  engine::Ref<CarPositioning> carPos;
  engine::Ref<engine::Rigidbody> Rb;
  engine::Ref<engine::CarController> Rc_Controller;
  engine::Ref<GManger> gm;  // set by the spawner
  std::vector<engine::Ref<engine::GameObject>> path;  // reset points
  engine::Ref<engine::GameObject> PathGroup;           // set by the spawner
  int checkpoint = 0;
  int lap = 1;
  bool lapcompleted = false;
  bool lapcom = false;
  bool lapcountercheck = true;
  engine::Ref<engine::GameObject> nitro;        // flame effect on the truck
  engine::ObjectTemplate sparkEffect;           // metal sparks on hard contacts
  engine::Ref<engine::GameObject> watersplash;
  engine::Ref<engine::GameObject> Rotator;      // camera pivot for the intro camera
  std::shared_ptr<engine::AudioClip> nossound;
  engine::Ref<engine::GameObject> bestTarget;   // nearest reset point, refreshed every frame
  std::shared_ptr<engine::Material> TireMat;

  PlayerRace_Manager();

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// The nitro burn; the scene manager's nitro button starts it.
  engine::Sequence CheckNitro();
  /// Puts the truck on the nearest reset point.
  void CarResetBtn_Click();
  /// Rebuilds the reset points from PathGroup.
  void GetPathPoints();
};

}  // namespace mt
