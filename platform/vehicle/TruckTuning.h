#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

namespace engine {

/// Tuning of one truck template, read from data/vehicles/<name>.toml. The defaults are a
/// middle-of-the-road race truck.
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

  /// Reads and checks a tuning file: every key is required and range-checked; throws
  /// TuningError naming the file and the bad key.
  static TruckTuning Load(const std::filesystem::path& file);
};

class TuningError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
