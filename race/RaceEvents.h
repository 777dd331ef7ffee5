#pragma once
// The gameplay scene's manager as the race actors see it. The trucks and the clocks read the
// little they need of the event here and report what happens to them (laps, the finish, a
// countdown run out, a mine); the manager runs the event from those reports. The manager is a
// component, so actors hold it by Ref and it reads as gone with its scene.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class Texture;
}

namespace mt {

class LapTimeManager;
class RaceHud;

/// What the race actors read of the record of the level being played.
struct RaceLevel {
  int laps = 0;
  int checkpoints = 0;
  /// The player's position markers, switched on again for each lap.
  std::span<const engine::Ref<engine::GameObject>> playerMarkers;
};

class RaceEvents : public engine::Component {
 public:
  // --- The event ------------------------------------------------------------------------------
  /// The race level index (currentlevel); xtreme events leave it at 0.
  virtual int RaceLevelIndex() const = 0;
  /// The event is an xtreme event (either phase).
  virtual bool XtremeEvent() const = 0;
  /// The record of the level being played; nothing (logged) when the scene lacks it.
  virtual std::optional<RaceLevel> CurrentRaceLevel() const = 0;
  /// The event's clocks, beside the manager; nullptr when the scene has none.
  virtual LapTimeManager* Clocks() const = 0;
  /// The mud that water puts on a truck's body and on its tyres.
  virtual std::shared_ptr<engine::Texture> CarMud() const = 0;
  virtual std::shared_ptr<engine::Texture> TireMud() const = 0;
  /// A survival event: its countdown ends the stage instead of failing it. Only the manager of
  /// armed events runs survival stages.
  virtual bool SurvivalEvent() const { return false; }
  /// The driving HUD the trucks report to.
  virtual RaceHud& hud() = 0;

  // --- Reports --------------------------------------------------------------------------------
  /// The lap bookkeeping, at each counted lap of the player (with 1).
  virtual void BestTime(int lap) = 0;
  /// The player's last lap begins.
  virtual void finalLapcheck() = 0;
  /// The finish sequence of the event; the player's truck starts it on the manager, so it runs
  /// on when the truck goes. The place is read from the truck.
  virtual engine::Sequence FinishRace(int pos, std::string playername, engine::Ref<engine::GameObject> vehicle,
                                      std::string Finaltime) = 0;
  /// Stops every opponent where it is (the player has finished).
  virtual void FreezeEnemyPosRaceMode() = 0;
  /// The countdown ran out.
  virtual void missionFailed() = 0;
  /// The countdown of a survival event ran out: every truck and weapon stops. Called only where
  /// SurvivalEvent() holds, so an event without survival stages has nothing to do here.
  virtual void CombatLevelFinish() {}
  /// `truck` drove into a mine: the wreck shows at once and goes 3 seconds later, with the
  /// removal running on the truck's own component.
  virtual void SetOffMine(engine::Component& truck, engine::GameObject& mine) = 0;

  // --- Delayed object routines: the caller starts them on its own component, so they end with it.
  /// Shows the object again 5 seconds later (a passed checkpoint).
  virtual engine::Sequence UnhideObject(engine::Ref<engine::GameObject> Obj) = 0;
  /// Shows the object again 20 seconds later (a taken pickup).
  virtual engine::Sequence unHide_weapon(engine::Ref<engine::GameObject> weaPon) = 0;
};

}  // namespace mt
