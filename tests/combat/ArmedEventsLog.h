/*
 * Stands in for the race manager and both HUDs at once: hud() and combatHud() return the object
 * itself, so reports and display changes land in one list in the order they came. Questions from
 * the trucks are answered from public fields that a test may set beforehand. Most reports become a
 * line through Note, while gauges and health keep readings in fields instead. Tests read back
 * through Saw, Count or the fields.
 */
#pragma once
// A scene manager for armed-truck tests: it answers what the trucks read from a small level
// record and writes down every report and HUD change, in order, as one line each.
#include <string>
#include <vector>

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Texture.h"
#include "race/RaceHud.h"

namespace mt::test {

// Saw and Count compare whole lines, so the wording built in each override, such as "Kills 1", is
// part of what the tests rely on.
class ArmedEventsLog : public ArmedEvents, public RaceHud, public CombatHud {
 public:
  int level = 40;
  RaceLevel record{3, 4, {}};
  // Filled by whoever builds the enemies and shortened by RemoveEnemy, so its size tells how many
  // still count as living.
  std::vector<engine::Ref<engine::GameObject>> enemies;
  // One texture object for the whole log, so a test can compare a truck's texture with it by
  // pointer to see that the truck was burnt.
  std::shared_ptr<engine::Texture> burnt = std::make_shared<engine::Texture>();
  std::vector<std::string> calls;
  int kills = 0;

  /// True when `call` was written down.
  bool Saw(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }
  int Count(const std::string& call) const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of equal lines.
    for (const std::string& c : calls) n += c == call;
    return n;
  }

  // RaceEvents
  int RaceLevelIndex() const override { return level; }
  bool XtremeEvent() const override { return false; }
  std::optional<RaceLevel> CurrentRaceLevel() const override { return record; }
  LapTimeManager* Clocks() const override { return nullptr; }
  std::shared_ptr<engine::Texture> CarMud() const override { return nullptr; }
  std::shared_ptr<engine::Texture> TireMud() const override { return nullptr; }
  RaceHud& hud() override { return *this; }
  void BestTime(int lap) override { Note("BestTime " + std::to_string(lap)); }
  void finalLapcheck() override { Note("finalLapcheck"); }
  // The co_return makes this a coroutine: the line is written when the body runs, which need not
  // be at the call itself. Only the position is kept.
  engine::Sequence FinishRace(int pos, std::string, engine::Ref<engine::GameObject>, std::string) override {
    Note("FinishRace " + std::to_string(pos));
    co_return;
  }
  void FreezeEnemyPosRaceMode() override { Note("FreezeEnemyPosRaceMode"); }
  void missionFailed() override { Note("missionFailed"); }
  void SetOffMine(engine::Component&, engine::GameObject& mine) override { Note("SetOffMine " + mine.name()); }
  // The Ref comes by value, so the coroutine holds its own copy; the object must still exist when
  // the body runs, because its name is read then.
  engine::Sequence UnhideObject(engine::Ref<engine::GameObject> obj) override {
    Note("UnhideObject " + obj->name());
    co_return;
  }
  engine::Sequence unHide_weapon(engine::Ref<engine::GameObject> obj) override {
    Note("unHide_weapon " + obj->name());
    co_return;
  }
  // CombatEvents
  engine::Sequence destroybarrel(engine::Ref<engine::GameObject> obj) override {
    // Only the line is written; the object itself is neither hidden nor removed.
    Note("destroybarrel " + obj->name());
    co_return;
  }
  // ArmedEvents
  std::span<const engine::Ref<engine::GameObject>> LivingEnemies() const override { return enemies; }
  std::shared_ptr<engine::Texture> EnemyBodyTex() const override { return burnt; }
  CombatHud& combatHud() override { return *this; }
  void missionLose() override { Note("missionLose"); }
  void FreezeEnemyPosEnemyMode() override { Note("FreezeEnemyPosEnemyMode"); }
  void RemoveEnemy(const engine::GameObject& enemy) override {
    Note("RemoveEnemy " + enemy.name());
    // Matches by address, not by name or number. An enemy that is not in the list still gets its
    // line, and nothing is erased.
    std::erase_if(enemies, [&](const auto& e) { return e.get() == &enemy; });
  }
  // Increments first, so the first wreck gives 1. It writes no line; the number reaches the log
  // only when it is passed to ShowKills.
  int CountEnemyDown() override { return ++kills; }
  void Enemydestroy() override { Note("Enemydestroy"); }
  void PlayMissileSound() override { Note("PlayMissileSound"); }
  void playmissileAgain() override { Note("playmissileAgain"); }
  // RaceHud
  void ShowLaps(int lap, int laps) override { Note("Laps " + std::to_string(lap) + "/" + std::to_string(laps)); }
  void ShowCheckpoints(int passed, int all) override {
    Note("Checkpoints " + std::to_string(passed) + "/" + std::to_string(all));
  }
  void ShowStartCheckpoints(int, int) override {}
  void ShowFinishSign() override { Note("FinishSign"); }
  std::optional<float> NitroGauge() const override { return gauge; }
  // Kept without a line, so NitroGauge gives the new charge back on the next read.
  void SetNitroGauge(float charges) override { gauge = charges; }
  void EnableNitroButton(bool) override {}
  void ShowNitroSign(bool) override {}
  void ShowNitroHint(bool) override {}
  void NitroBurnStarts(std::shared_ptr<engine::AudioClip> sound) override {
    Note(sound ? "NitroBurnStarts with sound" : "NitroBurnStarts");
  }
  void NitroBurnStep(bool) override {}
  void NitroBurnEnds(bool) override {}
  // CombatHud
  void ShowPlayerHealth(float fill, HealthColour colour) override {
    healthFill = fill;
    healthColour = colour;
  }
  void ShowShieldSlider(bool shown) override { Note(shown ? "ShieldSlider on" : "ShieldSlider off"); }
  void SetShieldSliderMax(float seconds) override { sliderMax = seconds; }
  // The cast drops the fraction, so 4.9 is kept as 4 and several readings within one second look
  // alike.
  void SetShieldSliderValue(float seconds) override { sliderReadings.push_back(static_cast<int>(seconds)); }
  void ShowAlert(std::string text) override { Note("Alert '" + text + "'"); }
  void ShowBarrelGunBullets(int n) override { Note("BarrelGunBullets " + std::to_string(n)); }
  void ShowAutoGunBullets(int n) override { Note("AutoGunBullets " + std::to_string(n)); }
  void ShowManualGunBullets(int n) override { Note("ManualGunBullets " + std::to_string(n)); }
  void ShowMissiles(int n) override { Note("Missiles " + std::to_string(n)); }
  void ShowAutogunReady() override { Note("AutogunReady"); }
  void ShowGuidedMissileReady() override { Note("GuidedMissileReady"); }
  void ShowAutogunStopped() override { Note("AutogunStopped"); }
  void ShowKills(int n) override { Note("Kills " + std::to_string(n)); }
  float LockOnGauge() const override { return lockOn; }
  void SetLockOnGauge(float fill) override { lockOn = fill; }
  void ShowLockOnText(std::string text) override { lockOnText = std::move(text); }

  // Starts below zero, which no filled bar would show, so a test can tell that no health has been
  // reported yet.
  float healthFill = -1.0f;
  HealthColour healthColour = HealthColour::Green;
  float sliderMax = 0.0f;
  std::vector<int> sliderReadings;
  // Set it to an empty optional to act as a HUD without a gauge.
  std::optional<float> gauge = 3.0f;
  float lockOn = 0.0f;
  std::string lockOnText;

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace mt::test
