/*
 * Runs a computer-driven truck through a race: Start picks its engine from the level, then trigger
 * contacts drive laps, the finish, marker reloads, mines and water. Both endings go through
 * StopRacing, which schedules the freeze with Invoke. CountLap closes lapcountercheck and a
 * delayed lapboolcheck opens it again, so the names registered in the constructor must match those
 * passed to Invoke.
 */
#include "race/EnemyRace_Manager.h"

#include <array>
#include <optional>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/RaceEvents.h"
#include "race/Water.h"

namespace mt {
namespace {

/// The opponents get stronger along each race group.
struct SpeedRule {
  int firstLevel, lastLevel;
  std::size_t torque, topSpeed;  // entries of torqueSpeed and TopSpeed
};
constexpr std::array<SpeedRule, 12> kSpeedRules{{
    {0, 4, 0, 0},   {5, 8, 1, 0},   {9, 12, 2, 1},  {13, 18, 3, 1},  // sprints
    {19, 21, 0, 0}, {22, 23, 1, 0}, {24, 25, 1, 1}, {26, 28, 3, 2},  // laps
    {29, 31, 0, 0}, {32, 32, 1, 1}, {33, 33, 2, 2}, {34, 35, 3, 2},  // checkpoints
}};
// Chosen by XtremeEvent alone; its level range is not looked at.
constexpr SpeedRule kXtremeSpeed{0, 0, 4, 2};

// Both ends count: level 7 falls in {5, 8, 1, 0} and gets the second torque with the first top
// speed. The ranges do not overlap, so their order does not matter.
const SpeedRule* RuleForLevel(int level) {
  for (const SpeedRule& rule : kSpeedRules)
    if (level >= rule.firstLevel && level <= rule.lastLevel) return &rule;
  return nullptr;  // combat levels and beyond keep the template's own engine
}

constexpr float kLapLockSeconds = 5.0f;

}  // namespace

EnemyRace_Manager::EnemyRace_Manager() {
  DefineRoutine("lapboolcheck", &EnemyRace_Manager::lapboolcheck);
  DefineRoutine("FreezeEnemypos", &EnemyRace_Manager::FreezeEnemypos);
}

void EnemyRace_Manager::Start() {
  // The spawner hands these over; a truck placed in the scene by hand finds its own.
  if (!Rb) Rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!Rc_Controller) Rc_Controller = gameObject().GetComponent<engine::CarController>();
  SetSpeed();
  carPos = gameObject().GetComponent<CarPositioning>();
  lap = 1;
  if (carMat) carMat->SetTexture(engine::kDecalTex, nullptr);
  if (TireMat) TireMat->SetTexture(engine::kDecalTex, nullptr);
}

void EnemyRace_Manager::SetSpeed() {
  if (!gm || !Rc_Controller) {
    engine::log::Warn("enemy truck '", gameObject().name(), "': no scene manager or car controller; the spawner sets both");
    return;
  }
  const std::optional<EngineChoice> choice = EngineForEvent();
  if (!choice) return;
  // Both entries are checked before either is applied, so a short list cannot leave a new torque
  // with the old top speed. kXtremeSpeed needs five torques and three top speeds.
  if (choice->torque >= torqueSpeed.size() || choice->topSpeed >= TopSpeed.size()) {
    engine::log::Warn("enemy truck '", gameObject().name(), "': the template lists ", torqueSpeed.size(),
                      " torques and ", TopSpeed.size(), " top speeds; its own engine is kept");
    return;
  }
  Rc_Controller->setEngineTorque(torqueSpeed[choice->torque]);
  Rc_Controller->setMaxSpeed(TopSpeed[choice->topSpeed]);
}

// Call only with gm set, as SetSpeed makes sure.
std::optional<EnemyRace_Manager::EngineChoice> EnemyRace_Manager::EngineForEvent() const {
  const SpeedRule* rule = gm->XtremeEvent() ? &kXtremeSpeed : RuleForLevel(gm->RaceLevelIndex());
  if (!rule) return std::nullopt;
  return EngineChoice{rule->torque, rule->topSpeed};
}

void EnemyRace_Manager::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("Lapcheck")) {
    if (lapcountercheck) CountLap();
  } else if (object.CompareTag("FinishLine")) {
    if (Rc_Controller) Rc_Controller->setEnabled(false);
    StopRacing(freezeAfterFinishLine);
  } else if (object.CompareTag("ReloadPosSystem")) {
    ReloadPosSys();
  } else if (object.CompareTag("Mines")) {
    if (gm) gm->SetOffMine(*this, object);
    else engine::log::Warn("EnemyRace_Manager: no scene manager to set off the mine '", object.name(), "'");
  }
}

void EnemyRace_Manager::CountLap() {
  const std::optional<RaceLevel> level = gm ? gm->CurrentRaceLevel() : std::nullopt;
  if (!level) return;
  // The count is of the lap being driven, from 1. With three laps, the first two crossings give 2
  // and 3; the third gives 4, which ends the race and is set back to 3.
  ++lap;
  if (lap > level->laps) {
    // The race is over for this truck.
    lap = level->laps;
    if (Rc_Controller) Rc_Controller->canControl = false;
    StopRacing(freezeAfterLastLap);
  } else {
    // Passed markers were switched off, so they must come back on to count in the next lap.
    ReloadPosSys();
  }
  // Without direction gates, only a lock keeps one crossing from counting twice.
  lapcountercheck = false;
  // Crossings during the lock are ignored, so a lap must take longer than five seconds to count.
  Invoke("lapboolcheck", kLapLockSeconds);
}

// The label goes at once, the truck is frozen only after the delay.
void EnemyRace_Manager::StopRacing(float freezeAfter) {
  HidePlaceLabel();
  Invoke("FreezeEnemypos", freezeAfter);
}

void EnemyRace_Manager::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Water")) return;
  const float speed = Rc_Controller ? Rc_Controller->speed() : 0.0f;
  StayInWater(Rb.get(), speed, watersplash,
              {{carMat.get(), gm ? gm->CarMud() : nullptr}, {TireMat.get(), gm ? gm->TireMud() : nullptr}});
}

void EnemyRace_Manager::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Water")) LeaveWater(Rb.get(), watersplash);
}

void EnemyRace_Manager::ReloadPosSys() {
  for (const auto& marker : enemyposSystem)
    if (marker) marker->SetActive(true);
}

void EnemyRace_Manager::lapboolcheck() { lapcountercheck = true; }

void EnemyRace_Manager::FreezeEnemypos() {
  if (Rb) Rb->setConstraints(engine::kFreezePosition);
  // Hidden a second time because a marker touched during the delay makes CarPositioning show the
  // label again.
  HidePlaceLabel();
}

void EnemyRace_Manager::HidePlaceLabel() {
  if (carPos && carPos->postionText) carPos->postionText->gameObject().SetActive(false);
}

}  // namespace mt
