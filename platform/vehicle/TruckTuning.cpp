/*
 * Turns a TOML tuning file into a TruckTuning whose values have all been checked. Load parses the
 * file, then walks two tables that tie a key path to a member and its range. Reader fetches each
 * value and throws TuningError at the first one that is missing, of the wrong kind or out of
 * range. A last test compares the two drift grips, which no single range can express.
 */
#include "platform/vehicle/TruckTuning.h"

#include <sstream>

#include <toml++/toml.h>

namespace engine {
namespace {

// A row ties a key to the float it fills, so Load's loop can store through the member pointer. A
// new setting takes a field and a row, and its key is then required in every tuning file.
struct NumberKey {
  const char* path;
  float TruckTuning::*member;
  float min, max;
};

struct VectorKey {
  const char* path;
  glm::vec3 TruckTuning::*member;
  float min, max;  // for each of the three components
};

// Ranges wide enough for any truck the game might want, narrow enough to catch a slipped digit.
constexpr NumberKey kNumbers[] = {
    {"chassis.mass", &TruckTuning::mass, 300.0f, 10000.0f},
    {"wheels.radius", &TruckTuning::wheelRadius, 0.2f, 2.0f},
    {"wheels.width", &TruckTuning::wheelWidth, 0.1f, 2.0f},
    {"suspension.rest_length", &TruckTuning::suspensionRest, 0.1f, 2.0f},
    {"suspension.travel", &TruckTuning::suspensionTravel, 0.05f, 1.5f},
    {"suspension.stiffness", &TruckTuning::suspensionStiffness, 1.0f, 100.0f},
    {"suspension.compression_damping", &TruckTuning::suspensionCompression, 0.1f, 20.0f},
    {"suspension.relaxation_damping", &TruckTuning::suspensionRelaxation, 0.1f, 20.0f},
    {"suspension.max_force", &TruckTuning::maxSuspensionForce, 1000.0f, 500000.0f},
    {"suspension.roll_influence", &TruckTuning::rollInfluence, 0.0f, 1.0f},
    {"grip.friction_slip", &TruckTuning::frictionSlip, 0.2f, 10.0f},
    {"grip.drift_front", &TruckTuning::driftFrictionFront, 0.2f, 10.0f},
    {"grip.drift_rear", &TruckTuning::driftFrictionRear, 0.2f, 10.0f},
    {"engine.torque", &TruckTuning::engineTorque, 100.0f, 10000.0f},
    {"engine.max_speed", &TruckTuning::maxSpeed, 10.0f, 400.0f},
    {"engine.brake_force", &TruckTuning::brakeForce, 100.0f, 50000.0f},
    {"engine.max_steer_angle", &TruckTuning::maxSteerAngle, 0.1f, 1.2f},
    {"camera.distance", &TruckTuning::cameraDistance, 1.0f, 50.0f},
    {"camera.height", &TruckTuning::cameraHeight, 0.0f, 30.0f},
};

constexpr VectorKey kVectors[] = {
    {"chassis.size", &TruckTuning::chassisSize, 0.3f, 12.0f},
    {"chassis.inertia", &TruckTuning::inertia, 50.0f, 200000.0f},
    {"wheels.hard_point", &TruckTuning::wheelHardPoint, -2.0f, 6.0f},
};

// A rear axle with much less grip than the front spins the truck round in the drift preset.
constexpr float kMinDriftRearShare = 0.9f;

class Reader {
 public:
  Reader(const std::filesystem::path& file, const toml::table& table) : file_(file.string()), table_(table) {}

  // Never returns, so the readers can use a value right after testing it and InRange can end
  // without a return.
  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
    throw TuningError(file_ + ": key '" + key + "' " + problem);
  }

  float Number(const char* key, float min, float max) const {
    // The dotted path descends through the tables; a missing table gives the same empty node as a
    // missing key.
    const toml::node_view<const toml::node> node = table_.at_path(key);
    if (!node) Fail(key, "is missing");
    const std::optional<double> value = node.value<double>();
    if (!value || node.is_boolean()) Fail(key, "must be a number");
    // Narrowing comes before the range check: 0.1 in the file becomes exactly the 0.1f bound and
    // passes, while the double 0.1 is slightly smaller than 0.1f and would be refused.
    return InRange(key, static_cast<float>(*value), min, max);
  }

  glm::vec3 Vector(const char* key, float min, float max) const {
    const toml::node_view<const toml::node> node = table_.at_path(key);
    if (!node) Fail(key, "is missing");
    const toml::array* array = node.as_array();
    if (!array || array->size() != 3) Fail(key, "must be an array of three numbers");
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
      const std::optional<double> value = (*array)[static_cast<std::size_t>(i)].value<double>();
      if (!value || (*array)[static_cast<std::size_t>(i)].is_boolean()) Fail(key, "must be an array of three numbers");
      v[i] = InRange(key, static_cast<float>(*value), min, max);
    }
    return v;
  }

  std::string Text(const char* key) const {
    const toml::node_view<const toml::node> node = table_.at_path(key);
    if (!node) Fail(key, "is missing");
    const std::optional<std::string> value = node.value<std::string>();
    if (!value || value->empty()) Fail(key, "must be a non-empty string");
    return *value;
  }

 private:
  float InRange(const char* key, float value, float min, float max) const {
    // NaN fails both comparisons and so ends in Fail; testing for value < min || value > max would
    // let it through.
    if (value >= min && value <= max) return value;
    std::ostringstream problem;
    problem << "is " << value << ", outside " << min << " .. " << max;
    Fail(key, problem.str());
  }

  std::string file_;
  // Held by reference, so the table must outlive the reader.
  const toml::table& table_;
};

}  // namespace

TruckTuning TruckTuning::Load(const std::filesystem::path& file) {
  toml::table table;
  try {
    // A file that cannot be opened also raises parse_error, so both failures leave here as
    // TuningError.
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    std::ostringstream message;
    message << file.string() << ": cannot read tuning: " << e.description() << " (line " << e.source().begin.line << ")";
    throw TuningError(message.str());
  }
  const Reader read(file, table);
  TruckTuning t;
  t.name = read.Text("name");
  for (const NumberKey& key : kNumbers) t.*key.member = read.Number(key.path, key.min, key.max);
  for (const VectorKey& key : kVectors) t.*key.member = read.Vector(key.path, key.min, key.max);
  // Needs both grips loaded, hence after the loops. A front grip of 1.2 asks for at least 1.08 at
  // the rear; the defaults 1.0 and 0.9 just pass.
  if (t.driftFrictionRear < kMinDriftRearShare * t.driftFrictionFront)
    read.Fail("grip.drift_rear", "must be at least 0.9 x grip.drift_front, or the truck spins in the drift preset");
  return t;
}

}  // namespace engine
