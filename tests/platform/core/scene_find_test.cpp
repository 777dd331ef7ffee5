// Finding components by type and objects by tag: creation order however a scene grows, the
// include-inactive flag, and objects being destroyed never found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

/// Something that can be hit, on components that are not otherwise related.
class Hittable {
 public:
  // A virtual member makes the type polymorphic, which Labels needs to cast from Hittable across
  // to Named.
  virtual ~Hittable() = default;
};

// The common base gives each component a label to compare in the expected lists. Crate and Barrel
// add Hittable as a second base and Sign does not, so a search by Hittable must pick out some
// components and skip others.
class Named : public engine::Component {
 public:
  explicit Named(std::string label) : label(std::move(label)) {}
  std::string label;
};
class Crate : public Named, public Hittable {
 public:
  using Named::Named;
};
class Barrel : public Named, public Hittable {
 public:
  using Named::Named;
};
class Sign : public Named {
 public:
  using Named::Named;
};

// Works for a T unrelated to Named, such as Hittable, because dynamic_cast goes through the
// complete object. Every component passed in must derive from Named: the cast result is used
// without a null check.
template <class T>
std::vector<std::string> Labels(const std::vector<T*>& found) {
  std::vector<std::string> labels;
  for (T* t : found) labels.push_back(dynamic_cast<Named*>(t)->label);
  return labels;
}

std::vector<std::string> Names(const std::vector<engine::GameObject*>& found) {
  std::vector<std::string> names;
  for (engine::GameObject* o : found) names.push_back(o->name());
  return names;
}

using List = std::vector<std::string>;

// Three objects made in a known order, the second holding two components, so both object order and
// order within an object show up in the results.
struct SceneFind : ::testing::Test {
  mt::test::EngineFixture fx;
  engine::GameObject *first = nullptr, *second = nullptr, *third = nullptr;
  void SetUp() override {
    fx.Load([&](engine::Scene& s) {
      first = &s.CreateObject("first");
      first->AddComponent<Crate>("crate 1");
      second = &s.CreateObject("second");
      second->AddComponent<Sign>("sign 2");
      second->AddComponent<Barrel>("barrel 2");
      third = &s.CreateObject("third");
      third->AddComponent<Crate>("crate 3");
    });
  }
  // Asks the fixture each time rather than keeping a reference, so after another Load it gives the
  // new scene.
  engine::Scene& scene() { return fx.scene(); }
};

TEST_F(SceneFind, ComponentsComeInTheOrderOfTheirObjectsThenInTheOrderAdded) {
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Named>()), (List{"crate 1", "sign 2", "barrel 2", "crate 3"}));
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Hittable>()), (List{"crate 1", "barrel 2", "crate 3"}))
      << "a type the components share only by a second base";
  EXPECT_EQ(scene().FindObjectOfType<Barrel>()->label, "barrel 2");

  // Added after the lists were made: in their object's place, not at the end.
  second->AddComponent<Crate>("crate 2");
  // Goes on the first object after others have been added to the second, yet must be listed right
  // after "crate 1". It also becomes the first Barrel found, ahead of "barrel 2".
  first->AddComponent<Barrel>("barrel 1");
  scene().CreateObject("fourth").AddComponent<Crate>("crate 4");
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Crate>()), (List{"crate 1", "crate 2", "crate 3", "crate 4"}));
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Hittable>()),
            (List{"crate 1", "barrel 1", "barrel 2", "crate 2", "crate 3", "crate 4"}));
  EXPECT_EQ(scene().FindObjectOfType<Barrel>()->label, "barrel 1");
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Sign>()), (List{"sign 2"})) << "a type first looked up now";
}

TEST_F(SceneFind, InactiveObjectsAreFoundOnlyWhenAskedFor) {
  // The child is made after the third object, so it is listed last even though its parent is the
  // second: creation order counts, not the hierarchy.
  engine::GameObject& child = scene().CreateObject("child", &second->transform());
  child.AddComponent<Sign>("sign under 2");
  // Switching off the parent hides the child's Sign as well, which leaves no active Sign to find.
  second->SetActive(false);
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Named>()), (List{"crate 1", "crate 3"}));
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Named>(true)),
            (List{"crate 1", "sign 2", "barrel 2", "crate 3", "sign under 2"}));
  EXPECT_EQ(scene().FindObjectOfType<Sign>(), nullptr);
  EXPECT_EQ(scene().FindObjectOfType<Sign>(true)->label, "sign 2");
}

TEST_F(SceneFind, ObjectsBeingDestroyedAreNotFoundAndComponentsGoAtTheSafePoint) {
  // Destroying an object hides it from searches at once, even from those that include inactive
  // objects. Destroying a single component, further down, leaves it findable until a frame has
  // run.
  scene().Destroy(*first);
  EXPECT_EQ(scene().FindObjectOfType<Crate>()->label, "crate 3") << "doomed at once, freed at the safe point";
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Crate>(true)), (List{"crate 3"}));

  scene().Destroy(*second->GetComponent<Sign>());
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Named>()), (List{"sign 2", "barrel 2", "crate 3"}))
      << "a component alone lives until the safe point, as it does on its object";
  fx.RunFrames(1);
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Named>()), (List{"barrel 2", "crate 3"}));
  EXPECT_EQ(scene().FindObjectOfType<Sign>(), nullptr);

  // A later object takes none of the freed ones' places.
  scene().CreateObject("fifth").AddComponent<Sign>("sign 5");
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Named>()), (List{"barrel 2", "crate 3", "sign 5"}));
}

TEST_F(SceneFind, ObjectsComeByTagInCreationOrderAndFollowRetagging) {
  // Tagged in reverse order, third before first, so the result shows that creation order decides
  // and not the order of tagging.
  third->setTag("Pickup");
  first->setTag("Pickup");
  EXPECT_EQ(Names(scene().FindWithTag("Pickup")), (List{"first", "third"}));
  EXPECT_EQ(Names(scene().FindWithTag("Untagged")), (List{"second"}));

  // Retagging must move an object between lists: first leaves Pickup, and second enters it ahead
  // of third because it was created earlier. Nothing keeps the default tag after this, so that
  // list is empty.
  first->setTag("Player");
  second->setTag("Pickup");
  EXPECT_EQ(Names(scene().FindWithTag("Pickup")), (List{"second", "third"}));
  EXPECT_EQ(Names(scene().FindWithTag("Player")), (List{"first"}));
  EXPECT_TRUE(scene().FindWithTag("Untagged").empty());
  EXPECT_TRUE(scene().FindWithTag("Nobody").empty());

  second->SetActive(false);
  EXPECT_EQ(Names(scene().FindWithTag("Pickup")), (List{"third"}));
  EXPECT_EQ(Names(scene().FindWithTag("Pickup", true)), (List{"second", "third"}));
  // A doomed object drops out of tag searches before any frame runs, and the frame that follows
  // must not change the answer.
  scene().Destroy(*third);
  EXPECT_EQ(Names(scene().FindWithTag("Pickup", true)), (List{"second"}));
  fx.RunFrames(1);
  EXPECT_EQ(Names(scene().FindWithTag("Pickup", true)), (List{"second"}));
}

TEST_F(SceneFind, AReloadedSceneFindsOnlyItsOwnObjects) {
  // Searching before the load means any results kept from the old scene would show up in the
  // checks after it.
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Crate>()), (List{"crate 1", "crate 3"}));
  fx.Load([](engine::Scene& s) {
    engine::GameObject& o = s.CreateObject("only");
    o.AddComponent<Crate>("new crate");
    o.setTag("Pickup");
  }, 101);
  EXPECT_EQ(Labels(scene().FindObjectsOfType<Crate>()), (List{"new crate"}));
  EXPECT_EQ(Names(scene().FindWithTag("Pickup")), (List{"only"}));
}

}  // namespace
