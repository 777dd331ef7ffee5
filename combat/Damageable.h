#pragma once
// A destructible prop: a mine or an explosive barrel. Shots wear it down; a truck that drives
// into a mine sets it off directly (the trucks swap its models and remove it).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mt {

class CombatEvents;

class Damageable : public engine::Component {
 public:
  float value = 100.0f;                                    // remaining strength
  engine::Ref<engine::GameObject> flame;                   // fire while damaged
  std::vector<engine::Ref<engine::GameObject>> mainmodel;  // intact parts
  std::vector<engine::Ref<engine::GameObject>> destroyed;  // wreck and explosion parts
  std::vector<engine::Ref<engine::GameObject>> bar;        // further parts hidden on destruction
  engine::Ref<CombatEvents> gm;                            // the scene manager, found at start

  void Start() override;
  /// Takes `valueamount` off; burns at 90 or less, breaks and is removed at 0 or less.
  void Damage(float valueamount);
  /// Swaps the intact parts for the wreck (what a truck driving into a mine does).
  void ShowWreck();
};

/// A truck drives into a mine: the wreck shows at once, and the truck's own component removes
/// the mine 3 seconds later (the removal ends with the truck). `gm` may be null (logged).
void SetOffMine(engine::Component& truck, CombatEvents* gm, engine::GameObject& mine);
/// An armed truck drives into a mine: as SetOffMine, and a burning mine's fire goes out with it.
void BlowUpMine(engine::Component& truck, CombatEvents* gm, engine::GameObject& mine);

}  // namespace mt
