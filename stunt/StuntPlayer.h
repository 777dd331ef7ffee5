#pragma once
// The player's truck in the stunt scene: turns its contacts with the course into the stunt
// rules. Hard impacts with fences cost damage, a fall onto a catch fence puts the truck back at
// the start, touching a marked stunt object costs damage and one allowed touch, and crossing the
// finish line ends the course. The counting, the reset and the result belong to Stunt_gManager.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {
class CarController;
class Rigidbody;
}  // namespace engine

namespace mt {

class Stunt_gManager;

/// The damage of an impact at `speed` (the vehicle package's km/h): 90 above 20 and below 30,
/// 130 above 30 and below 40, 180 above 45; nothing otherwise (exactly 30 and 40..45 are free).
std::optional<int> ImpactDamage(float speed);

/// Tags of the course objects the truck reacts to.
namespace stunt_tags {
inline constexpr const char* kFinish = "stuntfinishline";
inline constexpr const char* kCourseFence = "stuntfence";
inline constexpr const char* kFence = "Fence";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kCatchFence = "Restfence";
inline constexpr const char* kStuntObject = "stuntobj";
inline constexpr const char* kUntagged = "Untagged";
}  // namespace stunt_tags

class StuntPlayer : public engine::Component {
 public:
  /// Damage of touching a stunt object.
  static constexpr int kStuntObjectDamage = 180;
  /// How long a touched stunt object counts for nothing (unscaled seconds).
  static constexpr double kRetagSeconds = 3.0;

  bool Finish = false;
  std::string playerName;
  engine::Ref<engine::CarController> Rc_Controller;
  engine::Ref<engine::Rigidbody> Rb;
  engine::Ref<Stunt_gManager> StuntMG;
  engine::ObjectTemplate sparkEffect;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Gives a touched stunt object its tag back once 3 s of unscaled time have passed.
  engine::Sequence Retag(engine::Ref<engine::GameObject> stuntObject);

 private:
  void ThrowSparks(const engine::Collision& collision);
  void CheckImpact();
  void TouchStuntObject(engine::GameObject& object);
};

}  // namespace mt
