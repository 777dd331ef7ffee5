#pragma once
// The vehicle package: monster trucks on Bullet's ray-cast vehicle, the drivers that steer them,
// the driving camera and the global driving settings.
//
// Drivers (keyboard, pad, touch, computer, autopilot) only write a truck's DriveInput; the
// CarController reads nothing else, so a truck never knows who drives it.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Rigidbody;
class Camera;

/// What any driver asks of a truck this physics step.
struct DriveInput {
  float throttle = 0.0f;  // 0..1
  float brake = 0.0f;     // 0..1; held at a standstill it reverses
  float steer = 0.0f;     // -1 left .. +1 right
  bool handbrake = false;
  int gearUp = 0;         // manual gearbox: +1 shift up, -1 shift down, consumed by the controller
};

enum class HandlingPreset { SemiArcade, Drift };
enum class ControlType { OnScreen, Keyboard };

/// The package's global switches; they hold for every truck.
struct VehicleSettings {
  ControlType controlType = ControlType::Keyboard;
  bool useTiltSteering = false;
  bool useSteeringWheel = false;
  bool automaticGear = true;
  HandlingPreset handling = HandlingPreset::SemiArcade;
  bool wheelParticles = true;
  bool skidMarks = true;

  /// The one instance: global by design, as the game switches it from any scene.
  static VehicleSettings& Get();
};

/// Tuning of one truck template, read from data/vehicles/<name>.toml.
struct TruckTuning {
  std::string name;
  float mass = 1800.0f;                       // kg
  glm::vec3 chassisSize{2.8f, 0.7f, 5.2f};    // body box, metres
  glm::vec3 inertia{4440.0f, 5406.0f, 1734.0f};
  float wheelRadius = 0.85f;
  float wheelWidth = 0.6f;
  glm::vec3 wheelHardPoint{1.45f, 0.30f, 1.75f};  // |x|, y, |z| from the centre of mass
  float suspensionRest = 0.70f;
  float suspensionTravel = 0.50f;
  float suspensionStiffness = 14.0f;
  float suspensionCompression = 3.0f;
  float suspensionRelaxation = 4.0f;
  float maxSuspensionForce = 60000.0f;
  float frictionSlip = 2.5f;        // semi-arcade grip
  float driftFrictionFront = 1.0f;  // drift preset grip
  float driftFrictionRear = 0.9f;
  float rollInfluence = 0.1f;
  float engineTorque = 2000.0f;     // the game's torque number; raised by 1000 during nitro
  float maxSpeed = 140.0f;          // km/h; raised by 60 during nitro
  float brakeForce = 6000.0f;       // N per wheel
  float maxSteerAngle = 0.6f;       // radians
  float cameraDistance = 9.0f;      // driving camera follow distance for this truck
  float cameraHeight = 3.5f;

  /// Reads and checks a tuning file; throws TuningError naming the file and the bad key.
  static TruckTuning Load(const std::filesystem::path& file);
};

class TuningError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The car controller of one truck.
class CarController : public Component {
 public:
  DriveInput input;          // written by whoever drives this truck
  TruckTuning tuning;        // set before the truck goes live
  /// Player control: while false the controller ignores `input` (brakes gently to a halt).
  bool canControl = true;
  /// Nitro multiplier from the on-screen buttons (1 normally, 2.5 during a burn).
  float nitroInput = 1.0f;

  /// Current speed in km/h, always >= 0.
  float speed() const;
  float engineTorque() const { return engineTorque_; }
  void setEngineTorque(float t) { engineTorque_ = t; }
  float maxSpeed() const { return maxSpeed_; }
  void setMaxSpeed(float kmh) { maxSpeed_ = kmh; }
  /// Follow distance the driving camera uses for this truck.
  float cameraDistance() const { return tuning.cameraDistance; }

  int currentGear() const { return gear_; }  // -1 reverse, 0 neutral, 1.. forward
  bool reversing() const { return gear_ < 0; }
  int gearCount() const { return 5; }
  /// Wheel states for the renderer (world pose of each wheel) and for effects.
  struct WheelState {
    glm::vec3 position;
    glm::quat rotation;
    bool grounded;
    float skid;  // 0 grip .. 1 sliding
  };
  const std::vector<WheelState>& wheels() const { return wheels_; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  CarController();
  ~CarController() override;
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  float engineTorque_ = 0.0f;
  float maxSpeed_ = 0.0f;
  int gear_ = 1;
  std::vector<WheelState> wheels_;
};

/// A route: its child objects, in order, are the waypoints.
class WaypointContainer : public Component {
 public:
  bool closedLoop = true;
  /// Waypoint positions in child order (world space).
  std::vector<glm::vec3> Points() const;
};

/// The computer driver: follows a waypoint container from a start waypoint, slows for corners,
/// gets itself unstuck. Drives opponents and, as autopilot, the player's truck.
class AIDriver : public Component {
 public:
  Ref<WaypointContainer> waypointsContainer;
  int currentWaypoint = 0;
  /// Lateral grip the driver plans corners with (m/s^2); lower is more careful.
  float cornerGrip = 9.0f;

  /// Waypoints passed since the start (counts up across laps).
  int waypointsPassed() const { return passed_; }
  int laps() const { return laps_; }

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  int passed_ = 0;
  int laps_ = 0;
  float stuckTimer_ = 0.0f;
  float reverseTimer_ = 0.0f;
  std::vector<glm::vec3> route_;
};

/// The driving camera: follows a target truck from behind at a distance and height.
class DrivingCamera : public Component {
 public:
  Ref<GameObject> playerCar;
  float distance = 9.0f;
  float height = 3.5f;
  float followSmoothing = 6.0f;
  /// The camera component under this object that renders the view.
  Camera* camera() const;

  void LateUpdate() override;
};

/// The on-screen driving buttons: a touch front end writes their state; they drive the truck
/// of `car` through its DriveInput.
class MobileButtons : public Component {
 public:
  Ref<CarController> car;
  /// 1 normally, 2.5 during a nitro burn; passed on to the truck's controller.
  float nitroInput = 1.0f;
  float gas = 0, brakeInput = 0, left = 0, right = 0;  // 0..1, from touch
  float steeringWheel = 0;                             // -1..1 when the wheel is used
  float tilt = 0;                                      // -1..1 from the accelerometer

  void Update() override;
};

}  // namespace engine
