/*
 * Builds the stunt scene on the test courses, then plays it by moving the truck's transform.
 * Loading finds the manager, through which the accessors and so every move reach the truck, player
 * and course, so it comes first. Place jumps the truck and runs one frame; Drive carries it on
 * until the target, a reset or the caller's condition. Touch and CrossFinish chain the two around
 * a part of the course.
 */
#include "tests/support/StuntFixture.h"

#include <stdexcept>
#include <vector>

#include "content/scenes/StuntScene.h"
#include "platform/core/Paths.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/services/Analytics.h"
#include "startup/SceneIndex.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"
#include "audio/AudioManager.h"
#include "tests/support/FixtureMoves.h"

namespace mt::test {
StuntFixture::StuntFixture(engine::EngineConfig config) : fx(config) {}

std::filesystem::path StuntFixture::CoursesDir() {
  // Two steps up from this file is the tests folder; the path is the one compiled in, so the
  // sources must still be there at run time.
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "stunt";
}

void StuntFixture::Load() {
  content::StuntData data = content::StuntData::In(engine::DataDir());
  data.courses = CoursesDir();
  engine::Scene& scene = fx.Load([data](engine::Scene& s) { content::BuildStuntScene(s, data); }, kSceneStunt);
  gm = scene.FindObjectOfType<Stunt_gManager>(true);
  if (!gm) throw std::runtime_error("the stunt scene has no Stunt_gManager");
  audio = gm->gameObject().GetComponent<AudioManager>();
}

void StuntFixture::Start() {
  fx.RunFrames(1);
  // The body can be switched only after that frame, because the truck is placed during it.
  if (!kinematicTruck) return;
  if (auto* body = gm->currentvehicle ? gm->currentvehicle->GetComponent<engine::Rigidbody>() : nullptr)
    body->setKinematic(true);
}

void StuntFixture::Build() {
  Load();
  Start();
}

void StuntFixture::RunToControls() { fx.RunFor(1.6); }

StuntPlayer* StuntFixture::player() const { return gm ? gm->stuntplayer.get() : nullptr; }

engine::GameObject& StuntFixture::truck() const {
  if (!gm || !gm->currentvehicle) throw std::runtime_error("no stunt truck in the scene");
  return *gm->currentvehicle;
}

StuntLevelData& StuntFixture::level() const {
  StuntLevelData* record = gm ? gm->CurrentLevelData() : nullptr;
  if (!record) throw std::runtime_error("no stunt course is being played");
  return *record;
}

engine::GameObject& StuntFixture::Tagged(const std::string& tag, std::size_t n) const {
  // Qualified, because plain Tagged would find this member instead of the free function.
  const std::vector<engine::GameObject*> found = test::Tagged(level().gameObject(), tag);
  if (n >= found.size()) throw std::runtime_error("the course has no part " + std::to_string(n) + " tagged " + tag);
  return *found[n];
}

void StuntFixture::Drive(const glm::vec3& to, float metresPerSecond, const std::function<bool()>& until) {
  engine::GameObject& moved = truck();
  DriveInLine(fx, moved, to, metresPerSecond, [&](const glm::vec3& at) {
    // More than 1 mm off the expected point counts as moved, and this ends the drive whatever the
    // caller's condition says.
    if (glm::length(moved.transform().position() - at) > 1e-3f) return true;  // the game moved it (a reset)
    return until && until();
  });
}

void StuntFixture::Place(const glm::vec3& at) {
  truck().transform().setPositionAndRotation(at, glm::quat(1, 0, 0, 0));
  fx.RunFrames(1);
}

void StuntFixture::Touch(const engine::GameObject& stuntObject) {
  const glm::vec3 at = stuntObject.transform().position();
  const float floor = at.y - 0.5f * stuntObject.GetComponent<engine::Collider>()->size.y;
  // Points towards x = 0: for an object at x = -6 the truck is placed at -1.5 and driven back to
  // -5.
  const float inward = at.x < 0.0f ? 1.0f : -1.0f;
  Place({at.x + inward * 4.5f, floor, at.z});
  // Read before the drive, since losing this tag is the sign of the touch; an object that never
  // had it must not end the drive at once.
  const bool counts = stuntObject.CompareTag(stunt_tags::kStuntObject);
  Drive({at.x + inward * 1.0f, floor, at.z}, 3.0f, [&] { return counts && !stuntObject.CompareTag(stunt_tags::kStuntObject); });
}

void StuntFixture::CrossFinish() {
  const engine::GameObject& line = Tagged(stunt_tags::kFinish);
  const glm::vec3 at = line.transform().position();
  const float floor = at.y - 0.5f * line.GetComponent<engine::Collider>()->size.y;
  Place({0.0f, floor, at.z - 5.0f});
  Drive({0.0f, floor, at.z + 5.0f}, 8.0f, [this] { return player() && player()->Finish; });
}

const std::deque<std::string>& StuntFixture::events() { return fx.scene().System<engine::Analytics>().recent(); }

}  // namespace mt::test
