#pragma once
// A real engine for tests: a save store in a fresh temporary folder, a scene built by the test,
// and frames run by the engine's own loop.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/ScopedEnv.h"

namespace mt::test {

/// A folder under the system temp dir, removed when this goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// A real engine with its save, log and analytics folders in a temporary folder of its own, so
/// tests never write into the developer's home.
class EngineFixture {
 public:
  explicit EngineFixture(engine::EngineConfig config = DefaultConfig());
  static engine::EngineConfig DefaultConfig();

  engine::Engine& engine() { return *engine_; }
  engine::SaveStore& store() { return engine_->store(); }
  engine::Time& time() { return engine_->time(); }
  const std::filesystem::path& saveFile() const { return saveFile_; }
  /// What XDG_STATE_HOME points at while the fixture lives (the analytics log goes there).
  std::filesystem::path stateDir() const { return dir_ / "state"; }

  /// Registers `build` as scene `index` and loads it at once.
  engine::Scene& Load(std::function<void(engine::Scene&)> build, int index = 100);
  engine::Scene& scene() { return *engine_->activeScene(); }
  /// Runs whole frames of the fixed step until `seconds` of unscaled time have passed.
  void RunFor(double seconds);
  void RunFrames(int frames);

 private:
  // Destroyed in reverse order: the engine is gone before XDG_STATE_HOME is put back.
  TempDir dir_;
  ScopedEnv stateHome_{"XDG_STATE_HOME", stateDir().string()};
  std::filesystem::path saveFile_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace mt::test
