#include "tests/support/GameplayFixture.h"

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/scene/Texture.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "race/EnemyRace_Manager.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayBuilders.h"

namespace mt::test {
namespace {

void CollectTagged(engine::GameObject& object, const std::string& tag, std::vector<engine::GameObject*>& out) {
  if (object.CompareTag(tag)) out.push_back(&object);
  for (engine::Transform* child : object.transform().children()) CollectTagged(child->gameObject(), tag, out);
}

}  // namespace

GameplayFixture::GameplayFixture(engine::EngineConfig config)
    : fx(config),
      tireMaterial(engine::Material::Make("tyres")),
      bodyMaterial(engine::Material::Make("body")),
      carMud(engine::Texture::Solid("car mud", glm::vec4(0.4f, 0.3f, 0.2f, 1.0f))),
      tireMud(engine::Texture::Solid("tyre mud", glm::vec4(0.3f, 0.2f, 0.1f, 1.0f))) {}

void GameplayFixture::Build() {
  const bool xtreme = fx.store().GetString(keys::kRace) == keys::kModeXtreme;
  const int played = fx.store().GetInt(keys::kCurrentLevel);
  fx.Load([&](engine::Scene& s) {
    auto& manager = s.CreateObject("GManger");
    clocks = &manager.AddComponent<LapTimeManager>();
    audio = &manager.AddComponent<AudioManager>();
    gm = &manager.AddComponent<GManger>();
    gm->AManager = audio;
    gm->carMud = carMud;
    gm->tireMud = tireMud;
    BuildHud(s, *gm, *clocks, *audio);
    BuildScenery(s, *gm);
    BuildLevels(s, *gm, options, played, xtreme);
    BuildTruckTemplates(*gm, *this);
    s.CreateObject("Adverts").AddComponent<engine::Advertising>(
        engine::AdvertRequestFlags{std::string(keys::kPauseAdCall), std::string(keys::kLvlCompleteAdCall),
                                   std::string(keys::kRewardAdCall)});
  });
  fx.RunFrames(1);
}

LevelData* GameplayFixture::level() const { return gm ? gm->CurrentLevelData() : nullptr; }

PlayerRace_Manager* GameplayFixture::player() const { return gm ? gm->racemanager.get() : nullptr; }

EnemyRace_Manager* GameplayFixture::opponent(std::size_t i) const {
  if (!gm || i >= gm->Totalenemy.size() || !gm->Totalenemy[i]) return nullptr;
  return gm->Totalenemy[i]->GetComponent<EnemyRace_Manager>();
}

engine::GameObject* GameplayFixture::Gate(const std::string& tag, std::size_t n) const {
  LevelData* record = level();
  if (!record) return nullptr;
  std::vector<engine::GameObject*> found;
  CollectTagged(record->gameObject(), tag, found);
  return n < found.size() ? found[n] : nullptr;
}

engine::Collider& GameplayFixture::GateCollider(const std::string& tag, std::size_t n) const {
  engine::GameObject* gate = Gate(tag, n);
  if (!gate || !gate->GetComponent<engine::Collider>()) throw std::runtime_error("no gate tagged " + tag);
  return *gate->GetComponent<engine::Collider>();
}

void GameplayFixture::RunToGreen() { fx.RunFor(1.0 + 9.0 + 1.5 + 1.5 + 1.0 + 0.1); }

void GameplayFixture::Drive(engine::GameObject& truck, const glm::vec3& to, float metresPerSecond) {
  const float step = metresPerSecond * fx.time().fixedDeltaTime();
  glm::vec3 at = truck.transform().position();
  while (glm::length(to - at) > 1e-4f) {
    const glm::vec3 left = to - at;
    at += glm::length(left) <= step ? left : glm::normalize(left) * step;
    truck.transform().setPosition(at);
    fx.RunFrames(1);
  }
}

engine::GameObject& MakeObject(engine::Scene& s, const std::string& name, engine::GameObject* parent, bool active) {
  auto& object = s.CreateObject(name, parent ? &parent->transform() : nullptr);
  object.SetActive(active);
  return object;
}

engine::Text& MakeText(engine::Scene& s, const std::string& name, engine::GameObject* parent, bool active) {
  return MakeObject(s, name, parent, active).AddComponent<engine::Text>();
}

engine::GameObject& MakeTrigger(engine::Scene& s, const std::string& tag, engine::GameObject& parent,
                                const glm::vec3& position, const glm::vec3& size) {
  auto& gate = MakeObject(s, tag, &parent);
  gate.setTag(tag);
  gate.transform().setLocalPosition(position);
  auto& box = gate.AddComponent<engine::Collider>();
  box.size = size;
  box.isTrigger = true;
  return gate;
}

}  // namespace mt::test
