#pragma once
// A computer-driven opponent in race and xtreme events: engine settings by level, laps, the
// stop at the end, position markers, mines and water.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
class CarController;
class Material;
}  // namespace engine

namespace mt {

class RaceEvents;
class CarPositioning;

class EnemyRace_Manager : public engine::Component {
 public:
  bool lapcountercheck = true;
  engine::Ref<engine::Rigidbody> Rb;                  // set by the spawner
  engine::Ref<CarPositioning> carPos;
  std::vector<float> torqueSpeed;                     // entries 0..4 used
  std::vector<float> TopSpeed;                        // entries 0..2 used
  int lap = 1;
  engine::Ref<RaceEvents> gm;                         // the scene manager, set by the spawner
  engine::Ref<engine::CarController> Rc_Controller;   // set by the spawner
  engine::Ref<engine::GameObject> watersplash;
  std::vector<engine::Ref<engine::GameObject>> enemyposSystem;  // set by the spawner
  std::shared_ptr<engine::Material> carMat, TireMat;

  EnemyRace_Manager();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Engine torque and top speed for the level.
  void SetSpeed();
  void ReloadPosSys();
  void lapboolcheck();
  void FreezeEnemypos();

 private:
  void CountLap();
  void HidePlaceLabel();
};

}  // namespace mt
