// What a frame draws is read from the scene's registries of switched-on renderers: always in
// creation order however objects are switched off and on, without what is off, disabled or being
// destroyed, with the cameras by depth and the brightest sun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/render/SceneSnapshot.h"
#include "platform/scene/Renderers.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::desktop::SceneCollector;
using engine::desktop::SceneSnapshot;
using Names = std::vector<std::string>;

// Checks what the collector copies out of a live scene. The fixture builds four named boxes, runs
// a frame, and then each test switches objects or components, collects again and compares names or
// colours. One collector and one snapshot serve every collection in a test, so leftovers from an
// earlier frame would show up as extra entries.
struct Snapshot : ::testing::Test {
  mt::test::EngineFixture fx;
  SceneCollector collector;
  SceneSnapshot snapshot;
  // Plain pointers into the scene. Once an object is destroyed and a frame has run, its entry must
  // not be used again.
  std::vector<engine::GameObject*> boxes;

  void SetUp() override {
    fx.Load([&](engine::Scene& s) {
      for (const char* name : {"a", "b", "c", "d"}) {
        engine::GameObject& o = s.CreateObject(name);
        o.AddComponent<engine::MeshRenderer>().mesh = engine::Mesh::Box(glm::vec3(1.0f));
        boxes.push_back(&o);
      }
    });
    fx.RunFrames(1);
  }
  Names Drawn() {
    collector.Collect(fx.scene(), snapshot);
    Names names;
    for (const auto& item : snapshot.items) names.push_back(item.renderer->gameObject().name());
    return names;
  }
  engine::GameObject& Make(const std::string& name) { return fx.scene().CreateObject(name); }
};

TEST_F(Snapshot, MeshesComeInCreationOrderHoweverTheyAreSwitchedOffAndOn) {
  EXPECT_EQ(Drawn(), (Names{"a", "b", "c", "d"}));
  // Uses both ways of switching off: a by its object, c by its renderer alone.
  boxes[0]->SetActive(false);
  boxes[2]->GetComponent<engine::MeshRenderer>()->setEnabled(false);
  EXPECT_EQ(Drawn(), (Names{"b", "d"}));
  // c comes back before a, so a registry that just appended would give b, d, c, a.
  boxes[2]->GetComponent<engine::MeshRenderer>()->setEnabled(true);
  boxes[0]->SetActive(true);
  EXPECT_EQ(Drawn(), (Names{"a", "b", "c", "d"})) << "back in their places, not at the end";

  engine::GameObject& holder = Make("holder");
  // b itself stays active; only its parent is off, so the state has to be followed down the
  // hierarchy.
  boxes[1]->transform().SetParent(&holder.transform());
  holder.SetActive(false);
  EXPECT_EQ(Drawn(), (Names{"a", "c", "d"})) << "under an object switched off";
  // Destruction is finished later in the frame, yet the collector must leave the object out at
  // once. The frame run below checks the list again after the object has gone.
  fx.scene().Destroy(*boxes[3]);
  EXPECT_EQ(Drawn(), (Names{"a", "c"})) << "doomed this frame";
  fx.RunFrames(1);
  EXPECT_EQ(Drawn(), (Names{"a", "c"}));
}

TEST_F(Snapshot, CamerasByDepthLightsAndLabelsComeFromTheirRegistries) {
  const auto camera = [&](const std::string& name, int depth) {
    Make(name).AddComponent<engine::Camera>().depth = depth;
  };
  // Created first but with the greatest depth, so it must come last. The two cameras at depth 0
  // keep their creation order.
  camera("mirror", 1);
  camera("main", 0);
  camera("second main", 0);
  const auto light = [&](const std::string& name, engine::LightType type, float intensity) {
    auto& l = Make(name).AddComponent<engine::Light>();
    l.type = type;
    l.intensity = intensity;
    // The colour equals the intensity, and the snapshot multiplies the two, so a sun of 0.8 is
    // read back as 0.64 and one of 0.5 as 0.25.
    l.color = glm::vec3(intensity);
  };
  // The strongest light of all, but a point light, so it must not be taken for the sun.
  light("lamp", engine::LightType::Point, 5.0f);
  light("dim sun", engine::LightType::Directional, 0.5f);
  light("sun", engine::LightType::Directional, 0.8f);
  light("equal sun", engine::LightType::Directional, 0.8f);
  Make("blank").AddComponent<engine::TextLabel3D>();
  Make("place").AddComponent<engine::TextLabel3D>().text = "1";
  Make("dust").AddComponent<engine::ParticleSystem>();
  fx.RunFrames(1);

  collector.Collect(fx.scene(), snapshot);
  Names cameras;
  for (const engine::Camera* c : snapshot.cameras) cameras.push_back(c->gameObject().name());
  EXPECT_EQ(cameras, (Names{"main", "second main", "mirror"}));
  EXPECT_EQ(snapshot.sun.color, glm::vec3(0.8f * 0.8f)) << "the brightest directional light, the first of equals";
  ASSERT_EQ(snapshot.labels.size(), 1u) << "labels with no text are not drawn";
  EXPECT_EQ(snapshot.labels[0]->gameObject().name(), "place");
  ASSERT_EQ(snapshot.particles.size(), 1u);

  fx.scene().Find("sun")->SetActive(false);
  fx.scene().Find("mirror")->GetComponent<engine::Camera>()->setEnabled(false);
  collector.Collect(fx.scene(), snapshot);
  EXPECT_EQ(snapshot.cameras.size(), 2u);
  EXPECT_EQ(snapshot.sun.color, glm::vec3(0.8f * 0.8f)) << "the equal one takes over";
  // With both 0.8 suns off, the dim one remains. The lamp is still on at 5.0 and still does not
  // count.
  fx.scene().Find("equal sun")->SetActive(false);
  collector.Collect(fx.scene(), snapshot);
  EXPECT_EQ(snapshot.sun.color, glm::vec3(0.5f * 0.5f));
}

}  // namespace
