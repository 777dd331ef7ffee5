// Trucks racing round the test course for 60 simulated seconds: through our layer (Engine,
// Scene, components) and on a bare Bullet world with the same bodies, wheels and driving logic.
// The per-step figures tell what the layer costs on top of Bullet.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/DriveModel.h"
#include "platform/vehicle/RouteDriver.h"
#include "platform/vehicle/TruckSetup.h"
#include "platform/vehicle/Vehicle.h"
#include "platform/vehicle/WheelRaycaster.h"
#include "tests/support/vehicle_test_track.h"

namespace {

using namespace engine;
using mt::test::Track;

constexpr int kSteps = 60 * 60;
constexpr float kStep = 1.0f / 60.0f;

// Built on the first call and then shared, so both benchmarks drive the same course and later
// calls cost no construction.
const Track& Course() {
  static const Track track = [] {
    mt::test::TrackPlan plan;
    plan.straight = 300.0f;
    plan.radius = 60.0f;
    plan.ramp = true;
    return mt::test::MakeTrack(plan);
  }();
  return track;
}

/// Grid slots behind the start line, two abreast.
glm::vec3 Slot(int i) { return Course().start + glm::vec3((i % 2) * 5.0f - 2.5f, 0.0f, -8.0f * static_cast<float>(i / 2)); }

// kIsRate divides the steps by the measured time and kInvert turns that over: 3600 steps in 0.18 s
// are 20000 a second, shown as 50 microseconds a step.
void Report(benchmark::State& state, long steps, long waypointsPassed, int trucks) {
  // Seconds per physics step (printed with an SI prefix: 45u is 45 microseconds).
  state.counters["time_per_step"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Averaged over trucks and iterations, so runs of different sizes compare: 800 waypoints from 4
  // trucks in 2 iterations give 100. It also shows whether the trucks really made progress and
  // whether both versions drive alike.
  state.counters["waypoints_per_truck"] = static_cast<double>(waypointsPassed) / static_cast<double>(trucks) / static_cast<double>(state.iterations());
}

// --- Through our layer ------------------------------------------------------------------------

void BM_TrucksStep(benchmark::State& state) {
  const int trucks = static_cast<int>(state.range(0));
  // The process id in the name keeps benchmarks running at the same time from sharing a save.
  const std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("mt-physics-bench-" + std::to_string(getpid()) + ".db");
  long steps = 0, passed = 0;
  for (auto _ : state) {
    // Building the engine, the track and the trucks is kept out of the measured time, as is the
    // teardown after the steps.
    state.PauseTiming();
    EngineConfig config;
    config.seed = 1;
    config.headless = true;
    auto engine = std::make_unique<Engine>(SaveStore::Open(save), config);
    // Borrowed pointers, filled by the scene builder. The drivers belong to the scene, so their
    // counts are read before engine.reset() and the list starts empty for each iteration's new
    // engine.
    std::vector<AIDriver*> drivers;
    engine->RegisterScene(2, "bench", [&](Scene& s) {
      mt::test::BuildTrack(s, Course());
      WaypointContainer& route = mt::test::BuildRoute(s, Course().route);
      for (int i = 0; i < trucks; ++i)
        drivers.push_back(&mt::test::AddComputerDriver(mt::test::AddTruck(s, "Truck" + std::to_string(i), Slot(i)), route));
    });
    engine->LoadScene(2);
    engine->ApplyPendingLoad();
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) engine->RunFrame(kStep);
    state.PauseTiming();
    steps += kSteps;
    for (const AIDriver* d : drivers) passed += d->waypointsPassed();
    engine.reset();
    state.ResumeTiming();
  }
  std::error_code ignored;
  // SQLite may leave "-wal" and "-shm" files beside the database. The error code keeps a file that
  // is not there from throwing.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(save.string() + suffix, ignored);
  Report(state, steps, passed, trucks);
}
BENCHMARK(BM_TrucksStep)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// --- Bare Bullet --------------------------------------------------------------------------------

/// The same course and trucks, as plain Bullet objects.
class BareWorld {
 public:
  explicit BareWorld(int trucks) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes the bounding boxes of active bodies only, so the fences and ground
    // cost nothing there in each step.
    world_.setForceUpdateAllAabbs(false);
    const Track& track = Course();
    // Ground and ramp as triangle meshes, fences as boxes, in the order the layer adds them;
    // statics only pair with trucks.
    AddMesh(*track.groundChunk, track.chunkCenters, mt::test::kGroundLayer);
    for (const mt::test::PlacedBox& fence : track.fences) {
      // btBoxShape takes half extents, hence the 0.5: a fence 4 long is passed as 2.
      auto& shape = boxes_.emplace_back(std::make_unique<btBoxShape>(ToBt(0.5f * fence.size)));
      AddStatic(*shape, ToBt(fence.center, EulerToQuat({0, fence.yawDegrees, 0})), mt::test::kFenceLayer);
    }
    if (track.ramp) AddMesh(*Mesh::Ramp(track.ramp->size), {track.ramp->center}, mt::test::kGroundLayer);
    for (int i = 0; i < trucks; ++i) trucks_.push_back(std::make_unique<Truck>(world_, Slot(i), track.route));
  }

  void Step() {
    for (auto& truck : trucks_) truck->Drive();
    for (auto& truck : trucks_) truck->Drag();
    // Zero substeps makes Bullet advance exactly once by the time given, without saving up or
    // interpolating a remainder. One call is therefore one physics step, which the per-step figure
    // relies on.
    world_.stepSimulation(kStep, 0, kStep);
  }
  long WaypointsPassed() const {
    long passed = 0;
    for (const auto& truck : trucks_) passed += truck->driver.passed();
    return passed;
  }

  // The world holds plain pointers, while trucks_ and statics_ are declared after it and so
  // destroyed before it. Everything is taken out here first, or the world's own destructor would
  // touch freed bodies.
  ~BareWorld() {
    for (auto& truck : trucks_) truck->Leave(world_);
    for (auto& body : statics_) world_.removeRigidBody(body.get());
  }

 private:
  struct Truck {
    Truck(btDiscreteDynamicsWorld& world, const glm::vec3& slot, const std::vector<glm::vec3>& route)
        : drive(tuning), comHeight(CenterOfMassHeight(tuning)) {
      for (const ChassisBox& box : ChassisBoxes(tuning)) {
        boxes.push_back(std::make_unique<btBoxShape>(ToBt(0.5f * box.size)));
        shape.addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(box.center)), boxes.back().get());
      }
      // No motion state is given; the pose is set directly on the body below and read back from it
      // in Drive.
      btRigidBody::btRigidBodyConstructionInfo info(tuning.mass, nullptr, &shape, ToBt(tuning.inertia));
      info.m_friction = kChassisFriction;
      info.m_restitution = 0.0f;
      body = std::make_unique<btRigidBody>(info);
      // A Bullet body's origin is its centre of mass, while the slot is a point on the ground, so
      // the body is raised by comHeight. Drive subtracts the same height along the truck's up
      // axis.
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(slot + glm::vec3(0, comHeight, 0))));
      // Bullet puts slow bodies to sleep, and a sleeping truck would no longer respond to its
      // drive forces.
      body->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get(), static_cast<int>(LayerBit(mt::test::kTruckLayer)), static_cast<int>(kAllLayers));
      raycaster = std::make_unique<WheelRaycaster>(world, *body);
      raycaster->mask = mt::test::kWheelLayers;
      vehicle = std::make_unique<btRaycastVehicle>(btRaycastVehicle::btVehicleTuning(), body.get(), raycaster.get());
      // Right is x, up is y and forward is z. Drive depends on the same choice when it takes basis
      // column 2 as the nose and column 1 as up.
      vehicle->setCoordinateSystem(0, 1, 2);
      AddWheels(*vehicle, tuning);
      // As an action, the vehicle is updated by the world inside stepSimulation, so the command
      // applied in Drive takes effect there.
      world.addAction(vehicle.get());
      driver.SetRoute(route, true);
    }

    void Drive() {
      const btTransform& frame = body->getWorldTransform();
      const btVector3 nose = frame.getBasis().getColumn(2), up = frame.getBasis().getColumn(1);
      const btVector3 velocity = body->getLinearVelocity();
      const btVector3 origin = frame.getOrigin() - up * comHeight;
      const RoutePose pose{{origin.x(), origin.y(), origin.z()}, {nose.x(), nose.y(), nose.z()}, velocity.dot(nose)};
      // Twice the hard point's distance from the centre, which holds while the front and rear
      // axles are placed symmetrically.
      const float wheelbase = 2.0f * tuning.wheelHardPoint.z;
      const TyreGrip grip = GripFor(tuning, HandlingPreset::SemiArcade);
      // Dividing by 3.6 turns km/h into m/s: 90 becomes 25. The last limit is 85 percent of what
      // the weaker axle's grip allows, capped at 9: a grip of 1.0 gives about 8.34, and the cap
      // takes over above roughly 1.08.
      const DriverLimits limits{tuning.maxSpeed / 3.6f, wheelbase,
                                DriveModel::SteeringLock(pose.forwardSpeed, tuning.maxSteerAngle, wheelbase),
                                std::min(9.0f, 0.85f * 9.81f * std::min(grip.front, grip.rear))};
      // In the scene the controller steps before the driver (it was made first), so it acts on
      // the input the driver wrote the step before: the same here.
      const DriveConditions conditions{pose.forwardSpeed, tuning.engineTorque, tuning.maxSpeed, 1.0f, true, true};
      ApplyDriveCommand(*vehicle, drive.Step(input, conditions, kStep), grip, raycaster->groundGrip());
      input = driver.Drive(pose, limits, waypoint, kStep);
      // One touching wheel is enough to count as grounded. The contact flags come from the wheel
      // rays of an earlier world step, since this step has not run yet.
      bool grounded = false;
      for (int i = 0; i < vehicle->getNumWheels(); ++i) grounded = grounded || vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
      const float speed = velocity.length();
      // Velocity over speed is the direction of travel, so the minus sign makes the drag oppose it
      // at full size. The threshold avoids dividing by zero for a standing truck.
      if (speed > 1e-3f) body->applyCentralForce(velocity * (-RollingAndAirDrag(speed, grounded) / speed));
    }

    /// A game body's default angular drag (Rigidbody::angularDrag), as the layer applies it.
    void Drag() { body->setAngularVelocity(body->getAngularVelocity() * (1.0f - 0.05f * kStep)); }

    // The vehicle action goes before the body because it works on that body.
    void Leave(btDiscreteDynamicsWorld& world) {
      world.removeAction(vehicle.get());
      world.removeRigidBody(body.get());
    }

    // Declared before drive and comHeight, which are initialised from it; members are initialised
    // in declaration order.
    TruckTuning tuning;
    DriveModel drive;
    float comHeight;
    // btCompoundShape does not own its children, so these boxes must live as long as the shape.
    // The order of shape, body, raycaster and vehicle matters in the same way: each is destroyed
    // before what it points to.
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    btCompoundShape shape;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    RouteDriver driver;
    // Carries the driver's command over to the next call of Drive.
    DriveInput input;
    int waypoint = 0;
  };

  void AddStatic(btCollisionShape& shape, const btTransform& pose, int layer) {
    // Zero mass is what makes a Bullet body static, and it needs no inertia. The shape is kept by
    // pointer, so the caller must store it for as long as the body exists.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &shape);
    info.m_startWorldTransform = pose;
    info.m_friction = PhysicsMaterial{}.friction;
    statics_.push_back(std::make_unique<btRigidBody>(info));
    // Bullet pairs two bodies only when each one's mask accepts the other's group. With trucks as
    // the sole partner here, ground, ramp and fences are not tested against one another.
    world_.addRigidBody(statics_.back().get(), static_cast<int>(LayerBit(layer)), static_cast<int>(LayerBit(mt::test::kTruckLayer)));
  }

  void AddMesh(const Mesh& mesh, const std::vector<glm::vec3>& places, int layer) {
    // The triangle array below keeps pointers into these buffers instead of copying them, so they
    // must not be resized afterwards. Growth of the outer vector is harmless: moving an inner
    // vector leaves its buffer in place.
    auto& vertices = vertexData_.emplace_back();
    for (const glm::vec3& p : mesh.positions) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    auto& indices = indexData_.emplace_back(mesh.indices.begin(), mesh.indices.end());
    // Takes the triangle count, not the index count: 6 indices make 2 triangles. The strides are
    // bytes from one triangle or vertex to the next, three values each.
    meshes_.push_back(std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(mesh.positions.size()), vertices.data(), static_cast<int>(3 * sizeof(btScalar))));
    // One shape per placed mesh, as the layer builds one per collider.
    for (const glm::vec3& place : places) {
      // The places share one triangle array, but each gets its own shape and bounding tree. The
      // flag asks for the compressed form of that tree.
      auto& shape = meshShapes_.emplace_back(std::make_unique<btBvhTriangleMeshShape>(meshes_.back().get(), true));
      AddStatic(*shape, btTransform(btQuaternion::getIdentity(), ToBt(place)), layer);
    }
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // Declared after the four parts it points to, so it is built after them and destroyed before
  // them.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::vector<btScalar>> vertexData_;
  std::vector<std::vector<int>> indexData_;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes_;
  std::vector<std::unique_ptr<btBvhTriangleMeshShape>> meshShapes_;
  std::vector<std::unique_ptr<btBoxShape>> boxes_;
  std::vector<std::unique_ptr<btRigidBody>> statics_;
  std::vector<std::unique_ptr<Truck>> trucks_;
};

void BM_TrucksStepRawBullet(benchmark::State& state) {
  const int trucks = static_cast<int>(state.range(0));
  long steps = 0, passed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<BareWorld>(trucks);
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) world->Step();
    state.PauseTiming();
    steps += kSteps;
    passed += world->WaypointsPassed();
    world.reset();
    state.ResumeTiming();
  }
  Report(state, steps, passed, trucks);
}
// The same truck counts as BM_TrucksStep, so rows can be compared pair by pair.
BENCHMARK(BM_TrucksStepRawBullet)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
