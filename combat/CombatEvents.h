#pragma once
// The gameplay scene's manager as the combat actors see it: what the race actors see (armed
// trucks race too: laps, checkpoints, nitro, clocks), and what armed events add to it.
//   CombatEvents  what the props need of any event (mines and barrels are in race levels too);
//   ArmedEvents   what the armed trucks, the player's and the enemies', read and report.
#include <memory>
#include <span>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "race/RaceEvents.h"

namespace engine {
class Texture;
}

namespace mt {

class CombatHud;

class CombatEvents : public RaceEvents {
 public:
  /// Removes a destroyed barrel or mine 3 seconds later; the caller starts it on its own
  /// component, so the removal ends with the caller.
  virtual engine::Sequence destroybarrel(engine::Ref<engine::GameObject> weaPon) = 0;
};

class ArmedEvents : public CombatEvents {
 public:
  // --- The event ------------------------------------------------------------------------------
  /// The enemy trucks still fighting (Totalenemy), in spawn order; the player targets these.
  virtual std::span<const engine::Ref<engine::GameObject>> LivingEnemies() const = 0;
  /// The burnt body texture a destroyed enemy truck shows.
  virtual std::shared_ptr<engine::Texture> EnemyBodyTex() const = 0;
  /// The combat HUD the armed trucks report to.
  virtual CombatHud& combatHud() = 0;

  // --- Reports --------------------------------------------------------------------------------
  /// The player's truck is destroyed: the failure screen follows 4 seconds later.
  virtual void missionLose() = 0;
  /// Stops every enemy truck where it is, its controller off (the player has finished).
  virtual void FreezeEnemyPosEnemyMode() = 0;
  /// An enemy truck was destroyed: it leaves Totalenemy at once (a second call does nothing).
  virtual void RemoveEnemy(const engine::GameObject& enemy) = 0;
  /// A destroyed enemy truck is gone from the scene: one more on the run-wide kill count
  /// (enemyDown); returns the count so far.
  virtual int CountEnemyDown() = 0;
  /// Shows the enemy-destroyed panel for 2 seconds.
  virtual void Enemydestroy() = 0;
  /// A player's missile hit something: the missile blast sounds now and again half a second later.
  virtual void PlayMissileSound() = 0;
  /// An enemy missile hit something: the missile blast sounds once.
  virtual void playmissileAgain() = 0;
};

}  // namespace mt
