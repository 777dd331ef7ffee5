/*
 * Wears props down by damage and swaps their models when they break. Shots go through Damage,
 * while trucks call the free functions, which skip the strength count; both paths end in ShowWreck
 * and the manager's destroybarrel sequence.
 */
#include "combat/Damageable.h"

#include "combat/CombatEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace mt {
namespace {

// A prop burns once it has lost a tenth of its strength.
constexpr float kBurnsAtOrBelow = 90.0f;

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& parts, bool active) {
  for (const auto& part : parts)
    if (part) part->SetActive(active);
}

}  // namespace

void Damageable::Start() { gm = scene().FindObjectOfType<CombatEvents>(); }

// From 100, a hit of 10 leaves 90 and lights the flame; a further 90 leaves 0, which puts it out
// and breaks the prop.
void Damageable::Damage(float valueamount) {
  value -= valueamount;
  if (value > 0.0f) {
    if (value <= kBurnsAtOrBelow && flame) flame->SetActive(true);
    return;
  }
  if (flame) flame->SetActive(false);
  ShowWreck();
  if (gm) StartSequence(gm->destroybarrel(&gameObject()));
  else engine::log::Warn("Damageable '", gameObject().name(), "': no scene manager to remove the wreck");
}

void Damageable::ShowWreck() {
  SetAllActive(mainmodel, false);
  SetAllActive(destroyed, true);
  SetAllActive(bar, false);
}

void SetOffMine(engine::Component& truck, CombatEvents* gm, engine::GameObject& mine) {
  auto* prop = mine.GetComponent<Damageable>();
  if (!prop || !gm) {
    engine::log::Warn("'", mine.name(), "' is tagged \"Mines\" but has no Damageable or scene manager");
    return;
  }
  prop->ShowWreck();
  truck.StartSequence(gm->destroybarrel(&mine));
}

void BlowUpMine(engine::Component& truck, CombatEvents* gm, engine::GameObject& mine) {
  // The fire is put out here because SetOffMine and ShowWreck leave the flame as it is.
  if (auto* prop = mine.GetComponent<Damageable>(); prop && prop->flame) prop->flame->SetActive(false);
  SetOffMine(truck, gm, mine);
}

}  // namespace mt
