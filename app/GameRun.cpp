#include "app/GameRun.h"

#include <iostream>

#include "content/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/store/SaveStore.h"
#include "startup/SceneIndex.h"

namespace mt::app {

int RunGame(const GameOptions& options, const std::string& saveFile) {
  engine::log::SetFile(engine::log::DefaultFile());
  std::unique_ptr<engine::SaveStore> store;
  try {
    store = engine::SaveStore::Open(saveFile);
  } catch (const std::exception& e) {
    std::cerr << "monster-truck: " << e.what() << "\n";
    return 1;
  }
  engine::EngineConfig config;
  config.memoryMbOverride = options.memoryMb;
  config.seed = options.seed;
  config.headless = options.headless;
  engine::Engine game(std::move(store), config);
  content::RegisterScenes(game);
  game.LoadScene(options.scene.value_or(kSceneSplash));

  if (options.headless) {
    engine::RunHeadless(game, {.seconds = options.seconds});
    return 0;
  }
  std::cerr << "monster-truck: this build has no desktop front end; run with --headless\n";
  return 3;
}

}  // namespace mt::app
