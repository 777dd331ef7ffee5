#pragma once
// The stunt scene built by the game's own scene builder, for the tests of the stunt manager and
// the stunt truck.
//
// The data is the shipped HUD files, texts, trucks and locations with the seventeen short
// courses of tests/data/stunt: each pays 500, starts with two stunt objects beside the line and
// ends 140 m on at its finish line. Courses are generated as in the game: tests find their parts
// by tag (Tagged) and move the truck through them (Drive).
//
// Usage: set saved keys on fx.store() first, then Build() (or Load(), a change to the built
// scene, then Start()). Time then goes by fx.RunFor(...).
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "tests/support/EngineFixture.h"

namespace mt {
class Stunt_gManager;
class StuntPlayer;
class StuntLevelData;
class AudioManager;
}  // namespace mt

namespace mt::test {

class StuntFixture {
 public:
  explicit StuntFixture(engine::EngineConfig config = EngineFixture::DefaultConfig());

  EngineFixture fx;
  /// Truck bodies follow their transforms (tests move them through the course by hand).
  bool kinematicTruck = true;

  static std::filesystem::path CoursesDir();
  /// Builds the scene with the saved keys as they are now; the manager has not started yet.
  void Load();
  /// Runs the first frame: the manager's start routine places the truck.
  void Start();
  void Build();
  /// Runs past the loading banner: the truck has its controls.
  void RunToControls();

  Stunt_gManager* gm = nullptr;
  AudioManager* audio = nullptr;
  StuntPlayer* player() const;
  engine::GameObject& truck() const;
  StuntLevelData& level() const;

  /// Part `n` of the played course with that tag ("stuntfence", "stuntobj"...), in the order the
  /// course builder made them; throws when there is none.
  engine::GameObject& Tagged(const std::string& tag, std::size_t n = 0) const;
  /// Moves the truck in a straight line to `to` at `metresPerSecond`, one engine frame at a time,
  /// without turning it: its kinematic body follows, so what it passes and hits reacts (the
  /// truck's speed reading counts every way along its floor). It stops where the game itself
  /// moves the truck (a reset), or once `until` holds.
  void Drive(const glm::vec3& to, float metresPerSecond, const std::function<bool()>& until = {});
  /// Puts the truck somewhere at once, facing +z, and runs a frame.
  void Place(const glm::vec3& at);
  /// Drives the truck slowly into the side of a stunt object, returning in the frame the object
  /// takes the touch (or, for an untagged one, once the truck has pushed into it); the next Touch
  /// or Place moves the truck away again.
  void Touch(const engine::GameObject& stuntObject);
  /// Drives the truck through the course's finish line, returning in the frame it crosses.
  void CrossFinish();
  /// The analytics events the scene has sent, oldest first.
  const std::deque<std::string>& events();
};

}  // namespace mt::test
