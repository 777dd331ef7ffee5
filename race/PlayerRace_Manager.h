#pragma once
// The player's truck in race and xtreme events: laps through the three gates, checkpoints,
// the finish, nitro, pickups, mines, water, sparks and the reset onto the track.
#include <memory>
#include <optional>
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
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace mt {

class RaceEvents;
class CarPositioning;
struct RaceLevel;

class PlayerRace_Manager : public engine::Component {
 public:
  /// Nitro charges when the scene starts and after each pickup.
  static constexpr int kNitroCharges = 3;

  int playerpos = 0;
  int nos = 3;
  bool RaceFinish = false;
  std::string playerName;
  engine::Ref<CarPositioning> carPos;
  engine::Ref<engine::Rigidbody> Rb;
  engine::Ref<engine::CarController> Rc_Controller;
  engine::Ref<RaceEvents> gm;  // the scene manager, set by the spawner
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
  /// Plays the burn sound on the truck itself; unset, the scene manager plays it.
  engine::Ref<engine::AudioSource> nitroSource;
  engine::Ref<engine::GameObject> bestTarget;   // nearest reset point, refreshed every frame
  std::shared_ptr<engine::Material> TireMat;

  PlayerRace_Manager();

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// The nitro burn; the scene manager's nitro button starts it on this component, so the burn
  /// ends with the truck. A press while a burn runs or with no charge left does nothing.
  engine::Sequence CheckNitro();
  /// True when a press would start a burn: a charge is left and no burn is running.
  bool NitroReady() const { return !nitroBurning_ && nos > 0; }
  /// Puts the truck on the nearest reset point.
  void CarResetBtn_Click();
  /// Rebuilds the reset points from PathGroup.
  void GetPathPoints();
  /// Late in every frame: the reset point nearest to the truck becomes bestTarget.
  void GetClosestEnemy();

 protected:
  // The armed truck shares these and counts its laps, pickups and mines its own way.
  std::optional<RaceLevel> LevelRecord() const;
  int Place() const;
  void SetControl(bool on);
  void PassCheckpoint(engine::GameObject& checkpointObject);
  /// Hands the race to the scene manager's finish sequence and stops the opponents.
  void HandOverFinish(engine::GameObject& trigger);
  void StartFinishSequence();
  void ReloadPositionMarkers();
  /// Stops every opponent where it is: the player has finished.
  virtual void FreezeOpponents();

 private:
  void CountLap(engine::GameObject& lapLine);
  void CrossFinishLine(engine::GameObject& finishLine);
  void PickUpNitro(engine::GameObject& pickup);
  void BurnNitroStep();
  void EndNitroBurn();
  void SetNitroPower(float sign);
  void ThrowSparks(const engine::Collision& collision);

  bool nitroBurning_ = false;
};

}  // namespace mt
