/*
 * Gives each test an engine of its own: a uniquely named temporary folder holds the save file, and
 * a headless engine with a fixed seed opens it. Load registers a scene and applies the load at
 * once, so scene() is ready on return. Time then moves only through RunFor and RunFrames, one
 * fixed step per frame.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <cmath>
#include <random>
#include <unistd.h>

#include "platform/store/SaveStore.h"

namespace mt::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("mt-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code a failed removal is ignored; the throwing form could end the process from
  // inside a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

engine::EngineConfig EngineFixture::DefaultConfig() {
  engine::EngineConfig config;
  config.headless = true;
  config.seed = 1;
  config.memoryMbOverride = 4096;
  return config;
}

EngineFixture::EngineFixture(engine::EngineConfig config)
    : saveFile_(dir_ / "save.db"),
      engine_(std::make_unique<engine::Engine>(engine::SaveStore::Open(saveFile_), config)) {}

engine::Scene& EngineFixture::Load(std::function<void(engine::Scene&)> build, int index) {
  engine_->RegisterScene(index, "test" + std::to_string(index), std::move(build));
  engine_->LoadScene(index);
  engine_->ApplyPendingLoad();
  return scene();
}

void EngineFixture::RunFor(double seconds) {
  const double step = engine_->time().fixedDeltaTime();
  // Rounded, because a division such as 0.2 / 0.02 can land just below 10 and truncating would
  // lose a frame.
  const long frames = std::lround(seconds / step);
  for (long i = 0; i < frames; ++i) engine_->RunFrame(step);
}

void EngineFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_->RunFrame(engine_->time().fixedDeltaTime());
}

}  // namespace mt::test
