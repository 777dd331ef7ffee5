#pragma once
// A computer-driven opponent in race and xtreme events: engine settings by level, laps, the
// stop at the end, position markers, mines and water. The armed enemy of combat events builds
// on it and races the same way.
#include <cstddef>
#include <memory>
#include <optional>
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
  std::vector<float> torqueSpeed;                     // engine torque choices
  std::vector<float> TopSpeed;                        // top speed choices
  int lap = 1;
  engine::Ref<RaceEvents> gm;                         // the scene manager, set by the spawner
  engine::Ref<engine::CarController> Rc_Controller;   // set by the spawner
  engine::Ref<engine::GameObject> watersplash;
  std::vector<engine::Ref<engine::GameObject>> enemyposSystem;  // set by the spawner
  std::shared_ptr<engine::Material> carMat, TireMat;  // body and tyres; water muds them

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

 protected:
  /// Which entries of torqueSpeed and TopSpeed a truck takes.
  struct EngineChoice {
    std::size_t torque = 0, topSpeed = 0;
  };
  /// The engine for the event being played; nothing keeps the template's own.
  virtual std::optional<EngineChoice> EngineForEvent() const;
  /// The truck's race is over: its place label goes and it stands frozen `freezeAfter` seconds
  /// later.
  virtual void StopRacing(float freezeAfter);
  void HidePlaceLabel();

  /// How long a truck rolls on before it freezes, after its last lap and after the finish line.
  float freezeAfterLastLap = 2.0f;
  float freezeAfterFinishLine = 4.0f;

 private:
  void CountLap();
};

}  // namespace mt
