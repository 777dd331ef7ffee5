// The player's race truck: start, the nearest reset point and the reset, what its trigger
// volumes and contacts do. Laps and checkpoints are in PlayerRaceLaps.cpp, nitro in
// PlayerRaceNitro.cpp.
#include "race/PlayerRace_Manager.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/RaceEvents.h"
#include "race/RaceHud.h"
#include "race/Water.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr float kResetLift = 3.0f;  // a reset drops the truck onto the track from this height
constexpr float kSparkSeconds = 0.5f;

/// Active descendants in hierarchy order.
void CollectActive(const engine::Transform& parent, std::vector<engine::Ref<engine::GameObject>>& out) {
  for (engine::Transform* child : parent.children()) {
    if (!child->gameObject().activeInHierarchy()) continue;
    out.emplace_back(&child->gameObject());
    CollectActive(*child, out);
  }
}

}  // namespace

PlayerRace_Manager::PlayerRace_Manager() = default;

void PlayerRace_Manager::Start() {
  playerName = store().GetString(keys::kPlayerName);
  carPos = gameObject().GetComponent<CarPositioning>();
  Rc_Controller = gameObject().GetComponent<engine::CarController>();
  Rb = gameObject().GetComponent<engine::Rigidbody>();
  lap = 1;
  checkpoint = 0;
  if (!gm) {
    engine::log::Warn("PlayerRace_Manager: no scene manager; the spawner sets 'gm'");
    return;
  }
  RaceHud& hud = gm->hud();
  if (const auto level = LevelRecord()) {
    hud.ShowLaps(lap, level->laps);
    hud.ShowStartCheckpoints(checkpoint, level->checkpoints);
  }
  nos = kNitroCharges;
  hud.EnableNitroButton(true);
  hud.SetNitroGauge(static_cast<float>(kNitroCharges));
  GetPathPoints();
}

void PlayerRace_Manager::LateUpdate() {
  // The player's own place label never shows: the HUD carries the player's place, and over the
  // truck the label would cover the start lights.
  if (carPos && carPos->postionText) carPos->postionText->gameObject().SetActive(false);
  GetClosestEnemy();
}

void PlayerRace_Manager::GetPathPoints() {
  path.clear();
  if (!PathGroup) {
    engine::log::Warn("PlayerRace_Manager: no reset points; the spawner sets 'PathGroup'");
    return;
  }
  CollectActive(PathGroup->transform(), path);
}

void PlayerRace_Manager::GetClosestEnemy() {
  const glm::vec3 here = transform().position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& point : path) {
    if (!point) continue;
    const glm::vec3 offset = point->transform().position() - here;
    const float distance = glm::dot(offset, offset);
    if (distance < nearest) {  // strictly nearer: on a tie the earlier point stays
      nearest = distance;
      bestTarget = point;
    }
  }
}

void PlayerRace_Manager::CarResetBtn_Click() {
  if (!bestTarget) return;
  const engine::Transform& point = bestTarget->transform();
  const glm::quat upright = engine::EulerToQuat({0.0f, point.eulerAngles().y, 0.0f});
  const glm::vec3 above = point.position() + glm::vec3(0.0f, kResetLift, 0.0f);
  if (Rb) Rb->Teleport(above, upright);
  else transform().setPositionAndRotation(above, upright);
}

void PlayerRace_Manager::OnTriggerEnter(engine::Collider& other) {
  if (!gm) return;
  engine::GameObject& object = other.gameObject();
  const std::string& tag = object.tag();
  // After the finish or a failed mission no gate, checkpoint or line can decide the run again.
  if (RaceFinish && (tag == "Lapcheck" || tag == "RaceCheckPoints" || tag == "FinishLine")) return;
  // The three lap gates: a lap counts only after "lapbooltwo", then "lapbool", then "Lapcheck".
  if (tag == "lapbool") lapcom = true;
  else if (tag == "Lapcheck") {
    if (lapcom && lapcountercheck) CountLap(object);
  } else if (tag == "lapbooltwo") {
    lapcom = false;
    lapcountercheck = true;
  } else if (tag == "RaceCheckPoints") PassCheckpoint(object);
  else if (tag == "FinishLine") CrossFinishLine(object);
  else if (tag == "ReloadPosSystem") ReloadPositionMarkers();
  else if (tag == "Nitro") PickUpNitro(object);
  else if (tag == "Mines") gm->SetOffMine(*this, object);
}

void PlayerRace_Manager::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Water")) return;
  const float speed = Rc_Controller ? Rc_Controller->speed() : 0.0f;
  StayInWater(Rb.get(), speed, watersplash, {{TireMat.get(), gm ? gm->TireMud() : nullptr}});
}

void PlayerRace_Manager::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Water")) LeaveWater(Rb.get(), watersplash);
}

void PlayerRace_Manager::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject;
  if (other && (other->CompareTag("Enemy") || other->CompareTag("Fence"))) ThrowSparks(collision);
}

void PlayerRace_Manager::ThrowSparks(const engine::Collision& collision) {
  if (collision.contacts.empty() || !sparkEffect) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const float length = glm::length(contact.normal);
  const glm::quat onNormal(up, length > 0.0f ? contact.normal / length : up);
  engine::GameObject& sparks = scene().Instantiate(sparkEffect, contact.point, onNormal);
  scene().Destroy(sparks, kSparkSeconds);
}

std::optional<RaceLevel> PlayerRace_Manager::LevelRecord() const {
  // In xtreme events the limits come from the xtreme level, like the start texts.
  return gm ? gm->CurrentRaceLevel() : std::nullopt;
}

int PlayerRace_Manager::Place() const { return carPos ? carPos->position : 0; }

void PlayerRace_Manager::SetControl(bool on) {
  if (Rc_Controller) Rc_Controller->canControl = on;
}

}  // namespace mt
